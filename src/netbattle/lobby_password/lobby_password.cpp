/*
 * Packs the battle password and the site's address into one text and shifts each byte by a fixed
 * amount. Decoding shifts back and splits the text again.
 */
#include "netbattle/lobby_password/lobby_password.h"

namespace netbattle {
namespace {

constexpr int kCodeShift = 3;
constexpr char kSeparator = 2;

// The cast wraps around within a byte, so shifting by 3 and then by -3 restores any text.
std::string Shifted(std::string text, int amount) {
    for (char& code : text) {
        code = static_cast<char>(code + amount);
    }
    return text;
}

}  // namespace

std::string EncodeLobbyText(const TLobbyPassword& password) {
    return Shifted(password.BattlePassword + kSeparator + password.LobbyBase, kCodeShift);
}

TLobbyPassword DecodeLobbyText(std::string_view text) {
    const std::string plain = Shifted(std::string(text), -kCodeShift);
    const size_t separator = plain.find(kSeparator);
    if (separator == std::string::npos) {
        // Without a separator the whole text is the address, and the battle counts as open.
        return {.LobbyBase = plain};
    }
    return {.BattlePassword = plain.substr(0, separator), .LobbyBase = plain.substr(separator + 1)};
}

}  // namespace netbattle
