#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/board/arena.h"
#include "core/board/cell.h"
#include "core/board/pieces/piece_type.h"

namespace core {

struct TSolution {
    TCell Cell;  // of the anchor; column 0 when the piece has no place at all
    int Rotation = 0;
    int Weight = std::numeric_limits<int>::min();
    std::string Trace;  // every placement that was weighed
};

// Looks for the placement of one piece that completes the most rows; the first such one wins. It
// copies all that it needs when it is made, so Execute may run on any thread.
class TSolSearcher {
public:
    TSolSearcher(const TArena& arena, const TPieceType& type, int typeIndex);

    TSolution Execute() const;

private:
    // A piece type in one rotation.
    struct TPieceMatrix {
        std::vector<platform::TPoint> Offsets;
        platform::TRect Bounds;
    };

    void SearchRotation(int rotation, TSolution& best) const;
    bool Fits(const TPieceMatrix& piece, TCell anchor) const;
    int RestingRow(const TPieceMatrix& piece, TCell from) const;
    int PlaceAndScore(const TPieceMatrix& piece, TCell anchor) const;

    TCellGrid<TCellValue> Board_;
    std::array<TPieceMatrix, kRotationCount> Rotations_;
    int TypeIndex_;
};

}  // namespace core
