/*
 * Answers the transport's callbacks by putting them to a connection wizard and notes what was
 * chosen in the caller's tracker. ChooseSession keeps the wizard's full answer, and the later
 * questions about the new battle's name and player limit are answered from that copy without
 * asking again. A lobby start takes another path: AcceptLobbySettings fills the tracker from the
 * lobby's settings and shows at most a password question.
 */
#include "netbattle/connection/user_interface.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/players/published_player_data.h"
#include "netbattle/lobby_password/lobby_password.h"
#include "platform/text.h"

namespace netbattle {
namespace {

using transport::TBool;
using transport::TChoiceEntry;
using transport::TSessionChoice;

constexpr TBool kNo = 0;
constexpr TBool kYes = 1;

std::vector<std::string> NamesOf(const TChoiceEntry* entries, int32_t count) {
    std::vector<std::string> names;
    for (const TChoiceEntry& entry : std::span(entries, static_cast<size_t>(count))) {
        names.emplace_back(platform::UpToZero({entry.Name, sizeof entry.Name}));
    }
    return names;
}

// Cuts the text to size - 1 bytes so that the closing zero still fits. The size must be at least
// 1, as 0 would wrap around.
void FillBuffer(char* buffer, size_t size, std::string_view text) {
    *std::ranges::copy(platform::CutToBytes(text, size - 1), buffer).out = '\0';
}

}  // namespace

TUserInterface::TUserInterface(DBattleDialogs& dialogs, TConnectionTracker& tracker,
                               std::string userName, std::string sessionPassword)
    : Wizard_(dialogs.CreateWizard()),
      Tracker_(tracker),
      UserName_(std::move(userName)),
      SessionPassword_(std::move(sessionPassword)) {
    // Assigns through the reference, so the caller's tracker loses whatever an earlier attempt
    // left in it.
    Tracker_ = {};
}

TBool TUserInterface::ChooseProvider(int32_t count, const TChoiceEntry* providers, int32_t& index) {
    // This is also what the transport falls back on when a lobby's battle cannot be reached.
    Tracker_.Lobby.reset();
    const auto choice = Wizard_->ChooseProvider(NamesOf(providers, count));
    index = choice.value_or(0);
    return choice ? kYes : kNo;
}

TSessionChoice TUserInterface::ChooseSession(int32_t count, const TChoiceEntry* sessions,
                                             int32_t& index) {
    using enum TSessionAnswer::TAction;
    const std::vector<std::string> names = NamesOf(sessions, count);
    Answer_ = Wizard_->ChooseSession(names, UserName_);
    // Set from each answer, so a Join or Create after a Back clears it again.
    Tracker_.Retry = Answer_.Action == Back;
    if (Answer_.Action == Join) {
        index = Answer_.Index;
        // With no row selected the index is -1, which at() turns into an exception instead of a
        // bad read.
        Tracker_.SessionName = names.at(static_cast<size_t>(index));
        return TSessionChoice::Join;
    }
    return Answer_.Action == Create ? TSessionChoice::Create : TSessionChoice::Cancel;
}

TBool TUserInterface::ChooseSessionName(char* buffer) {
    Tracker_.SessionName = Answer_.Name;
    Tracker_.ChosenRounds = Answer_.Rounds;
    FillBuffer(buffer, transport::kSessionNameBufferSize, Answer_.Name);
    return kYes;
}

TBool TUserInterface::AskPassword(char* buffer) {
    FillBuffer(buffer, transport::kPasswordBufferSize, SessionPassword_);
    return kYes;
}

TBool TUserInterface::AcceptLobbySettings(const transport::TLobbySettings* settings) {
    const TLobbyPassword password = DecodeLobbyText(settings->Password);
    if (platform::SameText(settings->Action, "JOIN") && !password.BattlePassword.empty() &&
        !Wizard_->AskBattlePassword(password.BattlePassword)) {
        return kNo;
    }
    // Stored only once the password has been accepted, so a refusal leaves the tracker as it was.
    Tracker_.Lobby = {.SessionName = settings->SessionName,
                      .LobbySessionId = settings->PlayerLobbyId,
                      .LobbyBase = password.LobbyBase};
    // A count of 0 or less becomes 1, and one above core::kMaxRounds becomes that maximum.
    Tracker_.ChosenRounds = std::clamp(int32_t{settings->Rounds}, 1, core::kMaxRounds);
    return kYes;
}

}  // namespace netbattle
