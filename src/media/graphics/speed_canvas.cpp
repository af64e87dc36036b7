/*
 * Copies, fills and writes text on a speed bitmap, turning brush and ink colours into the nearest
 * pixel value of the bitmap's format. DrawText shortens the text, has the renderer make a coverage
 * mask, places it, lays the brush under it and blends the ink in pixel by pixel. The pixel buffer
 * is fetched from the bitmap anew for each operation, so the canvas keeps no pointer to pixels
 * that the bitmap may replace.
 */
#include "media/graphics/speed_canvas.h"

#include <string>

#include "media/graphics/speed_bitmap.h"
#include "platform/text.h"

namespace media {
namespace {

using platform::TRect;
using platform::TRgbQuad;

constexpr std::string_view kEllipsis = "...";

// Drops one character at a time until the text fits: of ten characters, the first try keeps the
// first five and the last four around the ellipsis. Counts are in characters, and the size of a
// cut prefix gives the byte where the tail starts. With no character left, the ellipsis is
// returned even if it is still too wide.
std::string ShortenInMiddle(const platform::TTextRenderer& renderer, const platform::TFont& font,
                            std::string_view text, int width) {
    const size_t length = platform::CharacterCount(text);
    std::string shown(text);
    for (size_t kept = length; kept > 0 && renderer.TextWidth(font, shown) > width;) {
        --kept;
        const size_t tail = kept / 2;
        shown = platform::CutToCharacters(text, kept - tail);
        shown += kEllipsis;
        shown += text.substr(platform::CutToCharacters(text, length - tail).size());
    }
    return shown;
}

// A 60 pixel line centred in 100 starts 20 in. A line larger than the rectangle gets a negative
// offset and sticks out, so DrawText cuts it afterwards.
TRect PlaceLine(platform::TSize line, const TRect& rect, TAlignment alignment) {
    const int spare = rect.Width() - line.Width;
    const int indent = alignment == TAlignment::Left    ? 0
                       : alignment == TAlignment::Right ? spare
                                                        : spare / 2;
    return MakeBounds({rect.Left + indent, rect.Top + (rect.Height() - line.Height) / 2}, line);
}

// Coverage runs from 0, all paper, to 255, all ink: paper 200 and ink 0 at coverage 51 give 160.
TRgbQuad Blend(TRgbQuad paper, TRgbQuad ink, int coverage) {
    const auto channel = [&](int below, int above) {
        return static_cast<uint8_t>(below + (above - below) * coverage / 255);
    };
    return {channel(paper.Blue, ink.Blue), channel(paper.Green, ink.Green),
            channel(paper.Red, ink.Red)};
}

}  // namespace

void TSpeedCanvas::Present(const platform::TPixelView& source, const TRect& from, const TRect& to,
                           platform::TCopyOptions options) {
    StretchPixels(source, from, Bitmap_.Pixels(), to, options);
}

platform::TPixelView TSpeedCanvas::Pixels() const {
    return Bitmap_.Pixels();
}

void TSpeedCanvas::CopyRect(const TRect& destRect, const TSurface& source,
                            const TRect& sourceRect) {
    Present(source.Pixels(), sourceRect, destRect, {.Rop = CopyMode()});
}

void TSpeedCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == TBrushStyle::Solid) {
        const platform::TPixelBuffer pixels = Bitmap_.Pixels();
        FillPixels(pixels, rect, pixels.Format.NearestPixel(platform::ToQuad(Brush.Color)));
    }
}

void TSpeedCanvas::DrawText(const platform::TTextRenderer& renderer, std::string_view text,
                            const TRect& rect, TAlignment alignment) {
    const platform::TTextMask mask =
        renderer.Render(Font, ShortenInMiddle(renderer, Font, text, rect.Width()));
    const TRect line = PlaceLine(mask.Size, rect, alignment);
    const TRect area = IntersectRect(IntersectRect(line, rect), Bitmap_.ClientRect());
    // Must come before the blending, which reads the paper colour back from the bitmap. Only the
    // area behind the line is filled, not the whole rectangle.
    FillRect(area);

    const platform::TPixelBuffer pixels = Bitmap_.Pixels();
    const TRgbQuad ink = platform::ToQuad(Font.Color);
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            // The mask is indexed from the uncut line: with line.Left at -5, the pixel at x 0
            // takes column 5.
            const int coverage = mask.Coverage[(y - line.Top) * line.Width() + x - line.Left];
            if (coverage > 0) {
                const TRgbQuad color = Blend(pixels.ColorAt(x, y), ink, coverage);
                platform::WritePixel(pixels.Row(y), x, pixels.Format.BitCount,
                                     pixels.Format.NearestPixel(color));
            }
        }
    }
}

platform::TColor TSpeedCanvas::GetPixels(int x, int y) const {
    return Covers(x, y) ? ToColor(Pixels().ColorAt(x, y)) : platform::clBlack;
}

void TSpeedCanvas::SetPixels(int x, int y, uint8_t index) {
    if (Covers(x, y)) {
        Bitmap_.SetPixel(x, y, index);
    }
}

// An empty bitmap has size 0 and so covers no place, which keeps both callers from touching pixels
// it does not have.
bool TSpeedCanvas::Covers(int x, int y) const {
    return x >= 0 && x < Bitmap_.Width() && y >= 0 && y < Bitmap_.Height();
}

}  // namespace media
