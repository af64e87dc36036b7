#include "core/game/event_manager.h"

#include "core/players/local_player.h"
#include "core/weapons/weapon_config.h"

namespace core {
namespace {

// The game's keys work only while Shift, Ctrl and Alt are up.
constexpr uint16_t kNoModifiers = 0;

bool UsesSecondaryKeys(const TGravokLocalPlayer& player) {
    return (player.Panel() == TPanelSide::Left) != (player.ControlKind() == TControlKind::Single);
}

}  // namespace

TEventManager::TEventManager(platform::TKeyboard& keyboard, media::TTickerFactory& tickers)
    : KeyMapper_(keyboard, tickers) {
    KeyMapper_.OnCommand = [this](uint16_t slot) { KeyFired(slot); };
}

void TEventManager::Enable(const TGeneralConfigInfo& settings) {
    Disable();
    for (TGravokLocalPlayer* player : Players_) {
        BindPlayer(*player, settings);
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

void TEventManager::BindPlayer(TGravokLocalPlayer& player, const TGeneralConfigInfo& settings) {
    const bool secondary = UsesSecondaryKeys(player);
    for (const TKeyBindingInfo key : settings.Keys[secondary ? kSecondaryKeys : kPrimaryKeys]) {
        Bind(player, key);
    }
    if (const auto* acid =
            dynamic_cast<const TAcidDefenseConfig*>(player.GetConfig().FindDefense(wiAcid))) {
        Bind(player, {secondary ? acid->GetKeys().Secondary : acid->GetKeys().Primary, evAcidKey});
    }
}

void TEventManager::Bind(TGravokLocalPlayer& player, TKeyBindingInfo key) {
    KeyMapper_.Add(key.Key, kNoModifiers, static_cast<uint16_t>(Bindings_.size()));
    Bindings_.push_back({&player, key.Command});
}

void TEventManager::KeyFired(uint16_t slot) {
    const TKeyBinding binding = Bindings_.at(slot);
    if (!binding.Player->KeysOff()) {
        binding.Player->Send({binding.Command});
    }
}

}  // namespace core
