#pragma once

#include "core/board/wizard_piece.h"
#include "core/events/handler_event.h"

namespace core {

// Steers a piece to a place: it turns first, then moves sideways, then drops.
struct TPieceDriver {
    int TargetCol = 0;
    int TargetRotation = 0;

    TEventId NextCommand(const TWizardPiece& piece) const {
        if (piece.Rotation() != TargetRotation) {
            return evRotate;
        }
        if (piece.Cell().Col != TargetCol) {
            return piece.Cell().Col < TargetCol ? evMoveRight : evMoveLeft;
        }
        return evDrop;
    }
};

}  // namespace core
