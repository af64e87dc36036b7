/*
 * Draws units through their pictures and numbers them from 1, so that a cell value can name a unit
 * and 0 can mean empty.
 */
#include "core/board/pieces/unit.h"

namespace core {

void TUnit::Draw(platform::TPoint at, const platform::TRect& clip,
                 media::TSpeedBitmap& dest) const {
    Image().DrawSolid(at.X, at.Y, 0, clip, dest);
}

void TUnit::DrawFrame(platform::TPoint at, int frame, const platform::TRect& clip,
                      media::TSpeedBitmap& dest) const {
    Image().Draw(at.X, at.Y, frame, clip, dest);
}

void TUnitList::Add(std::string_view name, std::string_view imageName, bool styled,
                    uint8_t colour) {
    // Count() already includes the empty entry, so the first unit added gets index 1.
    Emplace(name, Style_.GetFrameImage(imageName, styled), colour,
            static_cast<TCellValue>(Count()));
}

const TSimpleUnit* TUnitList::GetUnit(int index) const {
    // Index 1 is the list's item 0; a negative index raises.
    return index == 0 ? nullptr : &GetItem(index - 1);
}

}  // namespace core
