/*
 * Changes letter case, compares, trims and cuts UTF-8 text without decoding more than it must.
 * Case changes go through one table of alphabets and never alter the number of bytes, which
 * SameText relies on. The counting and cutting functions only tell continuation bytes from those
 * that begin a character.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// A run of capitals whose small letters lie at a fixed distance. All are one or two bytes long.
struct TAlphabet {
    int First;
    int Last;
    int Distance;
};

// The gaps matter: 0xD7 and 0xF7 are signs, not a pair of letters, and 0x3A2 is no letter, so the
// final sigma 0x3C2 keeps its form in ToUpper.
constexpr auto kAlphabets = std::to_array<TAlphabet>({{'A', 'Z', 0x20},
                                                      {0xC0, 0xD6, 0x20},
                                                      {0xD8, 0xDE, 0x20},
                                                      {0x391, 0x3A1, 0x20},
                                                      {0x3A3, 0x3AB, 0x20},
                                                      {0x400, 0x40F, 0x50},
                                                      {0x410, 0x42F, 0x20}});

enum class TCase { Lower, Upper };

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

int ChangeCase(int code, TCase wanted) {
    for (const TAlphabet& alphabet : kAlphabets) {
        // For Upper, the code is first moved to where its capital would be: 0x450 fails the 0x20
        // rows and becomes 0x400 by the 0x50 row.
        const int capital = wanted == TCase::Upper ? code - alphabet.Distance : code;
        if (capital >= alphabet.First && capital <= alphabet.Last) {
            return wanted == TCase::Upper ? capital : capital + alphabet.Distance;
        }
    }
    return code;
}

std::string ChangeCase(std::string_view text, TCase wanted) {
    std::string result(text);
    for (size_t at = 0; at < result.size(); ++at) {
        const auto lead = static_cast<unsigned char>(result[at]);
        if (lead < 0x80) {
            // For a lead byte at the very end, at + 1 reads the string's terminating zero, which
            // is no continuation. Longer sequences and broken ones stay as they are.
            result[at] = static_cast<char>(ChangeCase(lead, wanted));
        } else if (lead >= 0xC2 && lead <= 0xDF && IsContinuation(result[at + 1])) {
            const int code = ChangeCase((lead & 0x1F) << 6 | (result[at + 1] & 0x3F), wanted);
            // The lead byte can change as well: 0x420 is D0 A0, its small letter 0x440 is D1 80.
            result[at] = static_cast<char>(0xC0 | code >> 6);
            result[++at] = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return ChangeCase(text, TCase::Lower);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, TCase::Upper);
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which gives an empty
    // view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

size_t CharacterCount(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

std::string_view CutToBytes(std::string_view text, size_t limit) {
    // Steps back to the start of a character that the limit would split: "aé" has three bytes, and
    // a limit of 2 gives "a".
    while (limit > 0 && limit < text.size() && IsContinuation(text[limit])) {
        --limit;
    }
    return text.substr(0, limit);
}

std::string_view CutToCharacters(std::string_view text, size_t limit) {
    for (size_t at = 0; at < text.size(); ++at) {
        // The limit drops only at the first byte of a character, so the cut falls before the first
        // one too many.
        if (!IsContinuation(text[at]) && limit-- == 0) {
            return text.substr(0, at);
        }
    }
    return text;
}

std::string_view UpToZero(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

}  // namespace platform
