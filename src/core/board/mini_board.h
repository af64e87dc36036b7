#pragma once

#include <cstdint>

#include "core/board/cell.h"

namespace core {

// A palette index for each cell; 0 for an empty one.
using TMiniBoardColours = TCellGrid<uint8_t>;

// A board in miniature, one pixel to a cell.
class TMiniBoard {
public:
    virtual ~TMiniBoard() = default;

    // Called whenever cells have changed, whether the board itself is shown or not.
    virtual void ShowCells(const TMiniBoardColours& colours) = 0;
};

}  // namespace core
