#pragma once

#include "core/players/gravok_player.h"
#include "core/players/published_player_data.h"
#include "core/styles/trackers/couple_remote_tracker.h"

namespace core {

enum class TRemoteState : uint8_t { rsWaiting, rsPlaying, rsLeft, rsQuit, rsDead };
using enum TRemoteState;

// Stands for a peer. Its board is a mirror, and attacks on it go out to that peer. It acts on the
// first of evPlayerLost, evPlayerLeft and evPlayerQuit, and ignores any that follow.
class TGravokRemotePlayer final : public TGravokPlayer {
public:
    TGravokRemotePlayer(TGame& game, int32_t number, TPanelSide panel,
                        const TPlayerContext& context)
        : TGravokPlayer(game, number, panel, TFrameKind::Mirror, context) {}

    bool HandleEvent(THandlerEvent& event) override;
    void Reset() override;
    TGravokRemotePlayer* AsRemote() override { return this; }
    // Meant: a peer who is out has none left, whatever its mirror still counts, for the last
    // overflow posts no lost life.
    int LivesShown() const override { return IsOut() ? 0 : LivesLeft(); }

    const TPublishedPlayerData& Data() const { return Data_; }
    void SetRemoteData(TPublishedPlayerData data) { Data_ = std::move(data); }

    TRemoteState RemoteState() const { return RemoteState_; }
    bool IsOut() const { return RemoteState_ != rsWaiting && RemoteState_ != rsPlaying; }
    void SetState(TRemoteState state);

    // Null for none, which must be set before the tracker is destroyed.
    void SetTracker(TTrackerSide side, TCoupleRemoteTracker* tracker);
    void PaintCaption();

    // Tells the peer that the local player aims at it, or no longer does.
    void SetTargeted(bool targeted);

    // What the peer has told.
    bool TargetingMe() const { return TargetingMe_; }
    void SetTargetingMe(bool targeting);

private:
    void GoOut(TRemoteState state, TEventId reason);
    void RecordDeathTick();

    TPublishedPlayerData Data_;
    TRemoteState RemoteState_ = rsWaiting;
    TCoupleRemoteTracker* Tracker_ = nullptr;
    TTrackerSide TrackerSide_ = TTrackerSide::First;
    bool TargetedByMe_ = false;
    bool TargetingMe_ = false;
};

}  // namespace core
