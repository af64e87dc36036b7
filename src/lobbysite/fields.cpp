/*
 * Decodes a submitted form and makes a checked battle plan of it. DecodeForm splits the body into
 * pairs and undoes their escapes, TFields finds values by key, and ReadBattlePlan sends each value
 * through a check that throws ERefused with a message for the visitor. Checks see decoded text, so
 * a line break written as an escape is refused too.
 */
#include "lobbysite/fields.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/format.h>

#include "launcher/api/session_file_type.h"
#include "platform/text.h"

namespace lobbysite {
namespace {

// No control character, and every UTF-8 sequence whole.
bool IsOneLine(std::string_view text) {
    constexpr uint8_t kDelete = 0x7F;
    constexpr uint8_t kLastLeadByte = 0xF4;
    // The number of continuation bytes still due. For E2 82 AC it goes 2, 1, 0; a plain ASCII byte
    // would give -1 and is raised to 0.
    int expected = 0;
    for (const uint8_t byte : text) {
        const int ones = std::countl_one(byte);
        const bool continuation = ones == 1;
        // A continuation byte has to come exactly when one is due, neither sooner nor later.
        if (byte < ' ' || byte == kDelete || byte > kLastLeadByte ||
            continuation != (expected > 0)) {
            return false;
        }
        expected = std::max(continuation ? expected - 1 : ones - 1, 0);
    }
    // Text that ends in the middle of a sequence is refused.
    return expected == 0;
}

std::string CheckedLine(std::string_view text, std::string_view what, size_t limit) {
    // The limit is in characters, not bytes, and the count runs only on well-formed text.
    if (!IsOneLine(text) || platform::CharacterCount(text) > limit) {
        throw ERefused(TStatus::BadRequest,
                       fmt::format("{} must be one line of at most {} characters.", what, limit));
    }
    return std::string(text);
}

std::string CheckedName(std::string_view text, std::string_view what, size_t limit) {
    // The limit applies before trimming, so blanks at the ends count towards it.
    const std::string line = CheckedLine(text, what, limit);
    if (platform::Trim(line).empty()) {
        throw ERefused(TStatus::BadRequest, fmt::format("{} is missing.", what));
    }
    return std::string(platform::Trim(line));
}

int CheckedCount(std::optional<int> count, std::string_view what, int least, int most) {
    // A missing or malformed number arrives as an empty optional and gets the same message as one
    // out of range.
    if (!count || *count < least || *count > most) {
        throw ERefused(TStatus::BadRequest,
                       fmt::format("A battle has from {} to {} {}.", least, most, what));
    }
    return *count;
}

// The character that an escape such as "%2B" at the start of `text` stands for.
std::optional<char> Escaped(std::string_view text) {
    constexpr size_t kLength = 3;
    constexpr int kHexadecimal = 16;
    uint8_t code = 0;
    const char* end = text.data() + kLength;
    // Both digits must be consumed: "%2B" gives a plus sign, while "%2G" stops early and stays
    // ordinary text.
    return text.size() >= kLength && text[0] == '%' &&
                   std::from_chars(text.data() + 1, end, code, kHexadecimal).ptr == end
               ? std::optional(static_cast<char>(code))
               : std::nullopt;
}

std::string DecodeFormText(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        if (const std::optional<char> escaped = Escaped(text.substr(at))) {
            decoded += *escaped;
            // Together with the loop's own step this passes all three characters. The decoded one
            // is not examined again, so "%2B" stays a plus and does not become a blank.
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace

std::multimap<std::string, std::string> DecodeForm(std::string_view body) {
    std::multimap<std::string, std::string> values;
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // Takes the '&' along, if there is one: "a=1&b=2" loses four characters, then the last
        // three.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));
        const size_t equals = pair.find('=');
        if (!pair.empty()) {
            // Splitting comes before decoding, so an escaped '&' or '=' remains part of its text.
            values.emplace(
                DecodeFormText(pair.substr(0, equals)),
                equals != std::string_view::npos ? DecodeFormText(pair.substr(equals + 1)) : "");
        }
    }
    return values;
}

bool TFields::Has(std::string_view key) const {
    return Find(key) != Values_.end();
}

std::string TFields::Text(std::string_view key) const {
    const auto found = Find(key);
    return found != Values_.end() ? found->second : "";
}

std::multimap<std::string, std::string>::const_iterator TFields::Find(std::string_view key) const {
    // A scan, because SameText and not the map's ordering decides what matches. Of values under an
    // identical key, the first in the form wins.
    return std::ranges::find_if(
        Values_, [key](const auto& value) { return platform::SameText(value.first, key); });
}

std::optional<int> TFields::Number(std::string_view key) const {
    const std::string text = Text(key);
    const char* end = text.data() + text.size();
    int number = 0;
    const std::from_chars_result read = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "5x" fails on the end pointer, empty or overflowing text on
    // the error code.
    return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

TBattlePlan ReadBattlePlan(const TFields& form) {
    using namespace launcher;
    // The fields are evaluated in this order, so the first bad one determines the message. Only
    // the password may be empty, which means an open battle.
    return {
        .Name = CheckedName(form.Text("Name"), "The battle's name", kMaxBattleNameLength),
        .HostName = CheckedName(form.Text("PlayerName"), "Your name", kMaxHostNameLength),
        .Password = CheckedLine(form.Text("Password"), "The password", kMaxPasswordLength),
        .MaxPlayers = CheckedCount(form.Number("MaxPlayers"), "players", kMinPlayers, kMaxPlayers),
        .Rounds = CheckedCount(form.Number("Rounds"), "rounds", kMinRounds, kMaxRounds),
    };
}

}  // namespace lobbysite
