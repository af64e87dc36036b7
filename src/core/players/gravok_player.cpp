/*
 * Passes events down to one player's board and reports a lost player up to the game: evPlayerLost
 * is caught here and goes through LeaveGame instead of reaching the frame as it came.
 */
#include "core/players/gravok_player.h"

#include "core/game/game.h"
#include "core/styles/current_style.h"

namespace core {
namespace {

constexpr platform::TPoint kDeceasePosition{0, 100};

}  // namespace

TGravokPlayer::TGravokPlayer(TGame& game, int32_t number, TPanelSide panel, TFrameKind kind,
                             const TPlayerContext& context)
    : Game_(game),
      Context_(context),
      Number_(number),
      Panel_(panel),
      Frame_(*this, number, kind, context.Board) {
    Frame_.AttachPanel(game.Panel(panel));
}

bool TGravokPlayer::HandleEvent(THandlerEvent& event) {
    if (event.Id == evPlayerLost) {
        LeaveGame(evPlayerLost);
        return true;
    }
    if (event.Id == evAttack && event.Attack().WeaponId != wiDefault) {
        Game_.PostEvent(media::dmWeaponReceived, event.Attack().WeaponId, Number_);
    }
    Frame_.HandleEvent(event);
    return true;
}

void TGravokPlayer::Reset() {
    Frame_.Reset();
}

int TGravokPlayer::Strength() const {
    // Filled cells count against the lives left: 2 lives and 30 filled cells give 2 *
    // kBoardCellCount - 30.
    return LivesLeft() * kBoardCellCount - Frame_.Arena().CellCount();
}

void TGravokPlayer::LeaveGame(TEventId reason) {
    Frame_.AddOverlay({Context_.Style.GetFrameImage("BigDecease", true), media::TDrawMode::Plain,
                       kDeceasePosition});
    Frame_.Send({evPause});
    // Comes last, because the game may end on this event, and the board must be marked and paused
    // by then.
    Game_.Send({reason, this});
}

}  // namespace core
