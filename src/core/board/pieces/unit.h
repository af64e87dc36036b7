#pragma once

#include <cstdint>
#include <string_view>

#include "core/board/board_style.h"
#include "core/board/cell.h"
#include "core/board/pieces/named_list.h"
#include "media/graphics/frame_image.h"
#include "platform/geometry.h"

namespace core {

// The content of one cell.
class TUnit {
public:
    TUnit() = default;
    TUnit(const TUnit&) = delete;
    TUnit& operator=(const TUnit&) = delete;
    virtual ~TUnit() = default;

    virtual const media::TFrameImage& Image() const = 0;

    // The palette index that stands for the unit on a mini-board.
    virtual uint8_t Colour() const = 0;

    // The unit as it looks now, over an empty cell whose upper left pixel is `at`.
    virtual void Draw(platform::TPoint at, const platform::TRect& clip,
                      media::TSpeedBitmap& dest) const;

    void DrawFrame(platform::TPoint at, int frame, const platform::TRect& clip,
                   media::TSpeedBitmap& dest) const;
    int FrameCount() const { return Image().FrameCount(); }
};

class TSimpleUnit final : public TUnit {
public:
    TSimpleUnit(const media::TFrameImage& image, uint8_t colour, TCellValue index)
        : Image_(image), Colour_(colour), Index_(index) {}

    const media::TFrameImage& Image() const override { return Image_; }
    uint8_t Colour() const override { return Colour_; }

    // Its place in the unit list, which is also the value of a cell that holds it.
    TCellValue Index() const { return Index_; }

private:
    const media::TFrameImage& Image_;
    uint8_t Colour_;
    TCellValue Index_;
};

// The units of the current style, numbered from 1: a cell value of 0 is an empty cell.
class TUnitList : private TNamedList<TSimpleUnit> {
public:
    explicit TUnitList(TBoardStyle& style) : Style_(style) {}

    void Add(std::string_view name, std::string_view imageName, bool styled, uint8_t colour);
    using TNamedList::Clear;

    // The empty entry 0 counts too.
    int Count() const { return TNamedList::Count() + 1; }

    // Null for 0. These two raise EListError for a unit that the list lacks.
    const TSimpleUnit* GetUnit(int index) const;
    const TSimpleUnit& FindUnit(std::string_view name) const { return Find(name); }

private:
    TBoardStyle& Style_;
};

}  // namespace core
