#pragma once

#include <vector>

#include "core/events/handler_event.h"
#include "core/settings/general_config_info.h"
#include "media/input/key_mapper.h"

namespace core {

class TGravokLocalPlayer;

// Turns the local players' keys into commands, from the start of a game to its end.
class TEventManager {
public:
    TEventManager(platform::TKeyboard& keyboard, media::TTickerFactory& tickers);

    void AddPlayer(TGravokLocalPlayer& player) { Players_.push_back(&player); }

    // Only while disabled.
    void RemovePlayer(TGravokLocalPlayer& player) { std::erase(Players_, &player); }

    // With the steering keys of the user's settings, and the acid keys of each player's own.
    void Enable(const TGeneralConfigInfo& settings);
    void Disable();

    void ReleaseAll() { KeyMapper_.ReleaseAll(); }

private:
    struct TKeyBinding {
        TGravokLocalPlayer* Player;
        TEventId Command;
    };

    void BindAcid(TGravokLocalPlayer& player, const TGeneralConfigInfo& settings);
    void Bind(TGravokLocalPlayer& player, TKeyBindingInfo key);
    void KeyFired(uint16_t slot);

    media::TTimerKeyMapper KeyMapper_;
    std::vector<TGravokLocalPlayer*> Players_;
    std::vector<TKeyBinding> Bindings_;  // by the mapper's command number
};

}  // namespace core
