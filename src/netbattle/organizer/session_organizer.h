#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "netbattle/organizer/battle_coordinator.h"
#include "netbattle/organizer/battle_synchronizer.h"
#include "netbattle/organizer/organizer_context.h"

namespace netbattle {

enum class TOrganizerState : uint8_t {
    osCreateCoordinator,
    osOpening,
    osWaitingRoom,
    osCreateSynchronizer,
    osSynchronizing,

    // These are final.
    osDone,
    osLost,
    osHostLost,
};
using enum TOrganizerState;

// Turns a transport session into a battle whose players all know each other and start together.
// The user is kept from the main window for as long as it lives.
class TSessionOrganizer {
public:
    static constexpr int kHostWait = 20000;  // milliseconds

    explicit TSessionOrganizer(const TOrganizerContext& context);

    // Blocks while the user connects, and leaves the link with a local player. Raises what the
    // transport raises, and EGravokNetworkError for a host that cannot be joined.
    void Organize();

    // One step. Raises EGravokNetworkError when the user cancels, or a peer leaves too late.
    TOrganizerState Poll();

    // Sees every message before the battle does.
    void MessageGot(TPlayerId from, const TNetMessage& message);

    TOrganizerState State() const { return State_; }
    bool IsHost() const { return HostFlag_; }
    int32_t Rounds() const { return Rounds_; }
    bool Admitted() const { return Admitted_; }

private:
    void OpenTransport();
    void OpenWith(transport::DUserInterface& userInterface);
    void JoinHost();
    void AwaitHost(const std::function<bool()>& arrived);

    void OpenWaitingRoom();
    void PollWaitingRoom();
    void LeaveWaitingRoom();
    void StartSynchronizer();
    void PollSynchronizer();

    void HostMessage(const TNetMessage& message);
    void PeerMessage(const TGravokReceiver& from, const TNetMessage& message);
    void PlayerCreated(TPlayerId player);
    void PlayerDestroyed(TPlayerId player);
    void TurnAway(TPlayerId player);

    bool TakesPlayers() const { return State_ <= osWaitingRoom; }
    bool HasEnded() const { return State_ >= osDone; }
    void SetState(TOrganizerState state);

    TOrganizerContext Context_;
    std::unique_ptr<DMainWindowLock> MainWindowLock_;
    TOrganizerState State_ = osOpening;
    bool HostFlag_ = false;
    int32_t Rounds_ = 1;

    // A joiner's.
    TPlayerId Host_ = kEveryPlayer;
    bool HostGone_ = false;
    bool Admitted_ = false;
    bool EnterSync_ = false;

    std::vector<TPlayerId> Newcomers_;  // reported, and not enrolled yet
    std::unique_ptr<TBattleCoordinator> Coordinator_;
    std::unique_ptr<TBattleSynchronizer> Synchronizer_;
};

}  // namespace netbattle
