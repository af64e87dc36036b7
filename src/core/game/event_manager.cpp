/*
 * Turns key presses into commands for the local players. Bind gives each key a slot equal to its
 * index in Bindings_, and the key mapper hands that slot back to KeyFired, which finds the player
 * and command there. The mapper and the list must therefore be filled and cleared together.
 */
#include "core/game/event_manager.h"

#include <algorithm>

#include "core/players/local_player.h"
#include "core/weapons/weapon_config.h"

namespace core {
namespace {

// The game's keys work only while Shift, Ctrl and Alt are up.
constexpr uint16_t kNoModifiers = 0;

// A single player on the left gets the primary keys (true != true). Hand to hand, the left player
// gets the secondary keys (true != false) and the right one the primary.
bool UsesSecondaryKeys(const TGravokLocalPlayer& player) {
    return (player.Panel() == TPanelSide::Left) != (player.ControlKind() == TControlKind::Single);
}

const TKeySet& SteeringKeys(const TGravokLocalPlayer& player, const TGeneralConfigInfo& settings) {
    return settings.Keys[UsesSecondaryKeys(player) ? kSecondaryKeys : kPrimaryKeys];
}

}  // namespace

TEventManager::TEventManager(platform::TKeyboard& keyboard, media::TTickerFactory& tickers)
    : KeyMapper_(keyboard, tickers) {
    KeyMapper_.OnCommand = [this](uint16_t slot) { KeyFired(slot); };
}

void TEventManager::Enable(const TGeneralConfigInfo& settings) {
    Disable();
    for (TGravokLocalPlayer* player : Players_) {
        for (const TKeyBindingInfo key : SteeringKeys(*player, settings)) {
            Bind(*player, key);
        }
        BindAcid(*player, settings);
    }
    KeyMapper_.Activate();
}

void TEventManager::Disable() {
    if (KeyMapper_.Active()) {
        KeyMapper_.Deactivate();
    }
    KeyMapper_.Clear();
    Bindings_.clear();
}

// The acid that the local modes lend keeps its own keys, which the user may have taken for
// steering.
void TEventManager::BindAcid(TGravokLocalPlayer& player, const TGeneralConfigInfo& settings) {
    // A player without the acid defence yields null here and gets no acid key.
    const auto* acid =
        dynamic_cast<const TAcidDefenseConfig*>(player.GetConfig().FindDefense(wiAcid));
    if (acid == nullptr) {
        return;
    }
    const platform::TVirtualKey key =
        UsesSecondaryKeys(player) ? acid->GetKeys().Secondary : acid->GetKeys().Primary;
    // Looks at the steering keys of all players, since a key taken by the opponent would otherwise
    // carry two commands.
    const bool steers = std::ranges::any_of(Players_, [&](const TGravokLocalPlayer* anyone) {
        return std::ranges::count(SteeringKeys(*anyone, settings), key, &TKeyBindingInfo::Key) > 0;
    });
    if (!steers) {
        Bind(player, {key, evAcidKey});
    }
}

void TEventManager::Bind(TGravokLocalPlayer& player, TKeyBindingInfo key) {
    KeyMapper_.Add(key.Key, kNoModifiers, static_cast<uint16_t>(Bindings_.size()));
    Bindings_.push_back({&player, key.Command});
}

void TEventManager::KeyFired(uint16_t slot) {
    // A copy, because the command may end the game, and that clears Bindings_ during Send.
    const TKeyBinding binding = Bindings_.at(slot);
    if (!binding.Player->KeysOff()) {
        binding.Player->Send({binding.Command});
    }
}

}  // namespace core
