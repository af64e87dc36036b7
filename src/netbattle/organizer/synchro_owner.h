#pragma once

#include <set>

#include "netbattle/organizer/battle_synchronizer.h"

namespace netbattle {

// The host's synchroniser. It measures each joiner's clock with one echo, and tells each the moment
// of the start in that clock.
class TSynchroOwner final : public TBattleSynchronizer {
public:
    static constexpr int kStartMargin = 2000;  // milliseconds

    explicit TSynchroOwner(const TOrganizerContext& context);

    void MessageGot(const TGravokReceiver& from, const TNetMessage& message) override;

private:
    void Step() override;
    void AwaitAll(TState state);
    void SendEchoRequests();
    void EchoAnswer(int playerIndex, platform::TTickCount peerTick);
    void SendStart();
    int IndexOf(const TGravokReceiver& receiver) const;

    std::set<TPlayerId> Awaited_;  // the joiners whose answer is missing
};

}  // namespace netbattle
