/*
 * Turns dispatcher messages about one player into texts on that player's ticker. A guard listens
 * from construction to destruction; tick messages drive the ticker, while a message whose Arg2 is
 * the player's number may be queued as text. The game's rules are read anew for each such message,
 * so a change in them takes effect without a new guard.
 */
#include "core/styles/guard.h"

#include "core/game/game.h"
#include "core/players/gravok_player.h"
#include "core/styles/current_style.h"
#include "core/weapons/weapon_class.h"

namespace core {
namespace {

constexpr int kLivesLeftFormat = 7;

std::string WeaponText(int weaponId, TWeaponEvent event, const TCurrentStyle& style) {
    const TWeaponClass* weapon = GetWeaponClass(weaponId);
    return weapon != nullptr ? weapon->EventText(event, style) : std::string();
}

}  // namespace

TGuard::TGuard(const TGame& game, const TGravokPlayer& player, const TStyle& style,
               const TLabelInfo& label, const TGuardContext& context)
    : Game_(game),
      Context_(context),
      PlayerNumber_(player.Number()),
      Colour_(label.Colour),
      Ticker_(context.Screen.SetUpLabel(label, style.BoldTickers), style.GuardTiming) {
    // Registered last, once the ticker exists. The name is built from the player's number, and the
    // destructor removes the listener by that same name.
    Context_.Dispatcher.AddListener(ListenerName(), *this);
}

TGuard::~TGuard() {
    Context_.Dispatcher.RemoveListener(ListenerName());
}

void TGuard::Dispatch(const media::TDispatchMessage& message) {
    if (message.Msg == media::dmTick) {
        // Ticks pass whatever GuardTells says, so texts already queued still run out.
        Ticker_.Tick();
    } else if (message.Arg2 == PlayerNumber_ && Game_.Rules().GuardTells) {
        Tell(message);
    }
}

void TGuard::Tell(const media::TDispatchMessage& message) {
    const TCurrentStyle& style = Context_.Style;
    if (message.Msg == media::dmLifeLost) {
        Ticker_.Add(message.Msg,
                    style.FormatString(kLivesLeftFormat, {std::to_string(message.Arg1)}), Colour_);
    } else if (message.Msg == media::dmWeaponSent && Game_.Rules().TellsSentWeapons) {
        Ticker_.Add(message.Msg, WeaponText(message.Arg1, TWeaponEvent::Sent, style), Colour_);
    } else if (message.Msg == media::dmWeaponReceived) {
        Ticker_.Add(message.Msg, WeaponText(message.Arg1, TWeaponEvent::Received, style),
                    kWhiteText);
    }
}

}  // namespace core
