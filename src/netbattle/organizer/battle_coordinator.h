#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "netbattle/battle_dialogs.h"
#include "netbattle/lobby/lobby_reports.h"
#include "netbattle/organizer/organizer_context.h"

namespace netbattle {

class TGravokReceiver;

// The waiting room. It gives each admitted peer a game player with a mirror board, and takes it
// away again when the peer goes. As it stands here it is a joiner's room.
class TBattleCoordinator {
public:
    // `newcomers` are the peers who have not enrolled yet. The organizer adds to them.
    TBattleCoordinator(const TOrganizerContext& context, std::vector<TPlayerId>& newcomers,
                       bool isHost = false);
    virtual ~TBattleCoordinator() = default;

    // Brings the list of players up to date, then tells what the user has pressed.
    virtual DWaitingRoom::TResult Poll();

    void ShowChat(TPlayerId from, const std::string& text) { Room_->ShowChat(from, text); }

    // The checked player, or else any. There must be one.
    core::TGravokPlayer& FirstTarget() const;

protected:
    virtual void PlayerReady(const TGravokReceiver& receiver);
    virtual void PlayerGone(const TGravokReceiver& receiver);

    const TOrganizerContext& Context() const { return Context_; }

private:
    bool Enrol(TPlayerId peer);

    const TOrganizerContext& Context_;
    std::vector<TPlayerId>& Newcomers_;
    std::unique_ptr<DWaitingRoom> Room_;
};

// The host's waiting room, which also keeps the lobby site informed of a battle made there.
class TBattleOwner final : public TBattleCoordinator {
public:
    static constexpr int kPollsPerReport = 120;

    TBattleOwner(const TOrganizerContext& context, std::vector<TPlayerId>& newcomers);
    ~TBattleOwner() override;

    DWaitingRoom::TResult Poll() override;

private:
    void PlayerReady(const TGravokReceiver& receiver) override;
    void PlayerGone(const TGravokReceiver& receiver) override;

    void PeriodicReport();
    void Report();

    std::optional<TLobbyReports> Lobby_;
    int ReportCounter_ = 0;
};

}  // namespace netbattle
