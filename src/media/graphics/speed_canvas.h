#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colors.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "platform/text_renderer.h"

namespace media {

class TSpeedBitmap;

struct TPen {
    platform::TColor Color = platform::clBlack;
    int Width = 1;
};

enum class TBrushStyle { Solid, Clear };

struct TBrush {
    platform::TColor Color = platform::clWhite;
    TBrushStyle Style = TBrushStyle::Solid;
};

enum class TAlignment { Left, Right, Center };

// Draws on a speed bitmap in colours rather than indices: each becomes the nearest that the bitmap
// has. Everything is cut to the bitmap.
class TSpeedCanvas final : public platform::TSurface {
public:
    explicit TSpeedCanvas(TSpeedBitmap& bitmap) : Bitmap_(bitmap) {}

    platform::TFont Font;
    TPen Pen;
    TBrush Brush;
    platform::TPoint PenPos;

    void Present(const platform::TPixelView& source, const platform::TRect& from,
                 const platform::TRect& to, platform::TCopyOptions options) override;
    platform::TPixelView Pixels() const override;

    // Between bitmaps with the same colours this copies the indices as they are.
    void CopyRect(const platform::TRect& destRect, const TSurface& source,
                  const platform::TRect& sourceRect);
    void FillRect(const platform::TRect& rect);
    void MoveTo(int x, int y) { PenPos = {x, y}; }

    // One line in Font, vertically centred in `rect` and cut to it, on the brush's colour unless
    // the brush is clear. A text that is too long loses its middle to an ellipsis.
    void DrawText(const platform::TTextRenderer& renderer, std::string_view text,
                  const platform::TRect& rect, TAlignment alignment);

    // Black outside the bitmap.
    platform::TColor GetPixels(int x, int y) const;
    void SetPixels(int x, int y, uint8_t index);

private:
    bool Covers(int x, int y) const;

    TSpeedBitmap& Bitmap_;
};

}  // namespace media
