#pragma once

#include <string>

#include "core/styles/message_ticker.h"
#include "core/styles/style_screen.h"
#include "media/dispatch/dispatcher.h"

namespace core {

class TCurrentStyle;
class TGame;
class TGravokPlayer;

// What a guard tells with. All of it outlives the guard.
struct TGuardContext {
    const TCurrentStyle& Style;
    DStyleScreen& Screen;
    media::TDispatcher& Dispatcher;
};

// Watches one local player, and tells on that player's ticker of lost lives and of weapons sent
// and received. It has nothing to say in a network battle, where the trackers take its place.
class TGuard final : private media::DDispatchListener {
public:
    TGuard(const TGame& game, const TGravokPlayer& player, const TStyle& style,
           const TLabelInfo& label, const TGuardContext& context);
    TGuard(const TGuard&) = delete;
    TGuard& operator=(const TGuard&) = delete;
    ~TGuard() override;

    TMessageTicker& Ticker() { return Ticker_; }

private:
    void Dispatch(const media::TDispatchMessage& message) override;
    void Tell(const media::TDispatchMessage& message);
    std::string ListenerName() const { return "Guard" + std::to_string(PlayerNumber_); }

    const TGame& Game_;
    TGuardContext Context_;
    int32_t PlayerNumber_;
    platform::TColor Colour_;
    TMessageTicker Ticker_;
};

}  // namespace core
