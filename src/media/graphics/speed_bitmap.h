#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "media/graphics/dib.h"
#include "media/graphics/fx_palette.h"
#include "media/graphics/speed_canvas.h"
#include "platform/bytes.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace media {

// Makes a bitmap's palette object: from the colours, or a plain one when none are given.
using TPaletteClass =
    std::function<std::unique_ptr<TFxPalette>(std::span<const platform::TRgbQuad>)>;

// The offscreen bitmap that the game draws into. Its pixels are written directly, and one of up to
// 8 bits keeps the same colours in its colour table and in its palette object.
class TSpeedBitmap {
public:
    TSpeedBitmap() = default;

    // A negative height gives top-down rows. The pixels are 0 and the colours the halftone ones.
    // The bitmap is empty when no such section can be made.
    TSpeedBitmap(int width, int height, int bitCount);
    TSpeedBitmap(const TSpeedBitmap&) = delete;
    TSpeedBitmap& operator=(const TSpeedBitmap&) = delete;

    TPaletteClass OnGetPaletteClass;
    platform::TStretchMode StretchBltMode = platform::TStretchMode::ColorOnColor;

    // Size and layout; all 0 for an empty bitmap.
    bool Empty() const { return !Handle_; }
    int Width() const { return Handle_ ? Handle_->Header.Width : 0; }
    int Height() const { return std::abs(DibHeight()); }
    int DibHeight() const { return Handle_ ? Handle_->Header.Height : 0; }
    int BitCount() const { return Handle_ ? Handle_->Header.BitCount : 0; }
    int BytesPerPixel() const { return BitCount() / 8; }
    int StorageWidth() const { return DibStorageWidth(Width(), BitCount()); }
    bool TopDown() const { return DibHeight() < 0; }
    bool Monochrome() const { return BitCount() == 1; }
    platform::TRect ClientRect() const { return {0, 0, Width(), Height()}; }

    // Bytes from a row to the one shown below it.
    ptrdiff_t Stride() const { return TopDown() ? StorageWidth() : -StorageWidth(); }

    // These keep the picture as it is seen, in the upper left corner.
    void SetSize(int width, int height, int bitCount);
    void SetTopDown(bool value);
    void SetMonochrome(bool value);
    void ConvertToHalftone();

    // Pixels. `y` counts from the top, and places are not checked.
    uint8_t* PixelAddr(int x, int y) { return ScanLines() + DibPixelOffset(*Handle_, x, y); }
    const uint8_t* PixelAddr(int x, int y) const {
        return Handle_->Pixels.data() + DibPixelOffset(*Handle_, x, y);
    }
    uint8_t* ScanLines() { return Handle_->Pixels.data(); }
    void SetPixel(int x, int y, uint8_t value);
    platform::TPixelBuffer Pixels();
    platform::TPixelView Pixels() const;

    // Sets the pixels of a rectangle, which is cut to the bitmap, to one index.
    void Fill(const platform::TRect& rect, uint8_t index);
    void Flip(bool horizontal);
    platform::TColor TransparentColor() const;

    TSpeedCanvas& Canvas() { return Canvas_; }
    const TSpeedCanvas& Canvas() const { return Canvas_; }

    // Colours. The palette is null at depths without a colour table.
    bool HasPalette() const { return Palette_ != nullptr; }
    TFxPalette* Palette() { return Palette_.get(); }
    const TFxPalette* Palette() const { return Palette_.get(); }
    const platform::TPalette* PaletteHandle() const;
    std::span<const platform::TRgbQuad> ColorTable() const;

    // Entry `index` goes to dest[0]; entries beyond the colour table are black.
    void GetColors(int index, int count, std::span<platform::TRgbQuad> dest) const;

    // `entries` is indexed by palette index, like another bitmap's ColorTable().
    void ChangePaletteEntries(int start, int count, std::span<const platform::TRgbQuad> entries);

    // Takes the source's colours and borrows its mix table; null drops the palette object.
    void SetPalette(const TFxPalette* source);
    void SyncColorsFromPalette();
    void ResetPalette();
    void ReleasePalette() { Palette_.reset(); }

    // On a palette screen, which must outlive the bitmap, the entries that the system reserves
    // take its colours and keep them from then on.
    void SetIdentityPalette(bool value, const platform::TDisplay& display);
    bool IdentityPalette() const { return IdentityDisplay_ != nullptr; }

    // Sections. Data without a readable header leaves the bitmap empty.
    const TDibSection& Handle() const { return Handle_; }
    void Assign(const TSpeedBitmap& source);
    void Assign(const TFxPalette& source) { SetPalette(&source); }
    void TakeDIB(TDibSection section);
    void AttachHandle(const TDibSection& section) { TakeDIB(section); }
    TDibSection ReleaseHandle();
    void LoadFromDib(const TDib& dib, platform::TByteView pixels = {});
    void LoadFromStream(platform::TByteReader& stream);
    void LoadFromFile(const std::filesystem::path& path);

    // The stream gets no file header.
    void SaveToStream(platform::TByteWriter& stream) const;
    void SaveToFile(const std::filesystem::path& path) const;

    // Drawing on a surface.
    void Draw(platform::TSurface& dc, int x, int y, platform::TRasterOp rop) const;
    void StretchDraw(platform::TSurface& dc, const platform::TRect& destRect,
                     platform::TRasterOp rop) const;
    void ClipDrawOnDC(platform::TSurface& dc, int x, int y, const platform::TRect& clipRect,
                      platform::TRasterOp rop) const;
    void ClipStretchDrawOnDC(platform::TSurface& dc, const platform::TRect& destRect,
                             const platform::TRect& clipRect, platform::TRasterOp rop) const;

    // The same with the surface's own copy mode.
    void DrawOnCanvas(platform::TSurface& canvas, int x, int y) const;
    void StretchDrawOnCanvas(platform::TSurface& canvas, const platform::TRect& destRect) const;
    void ClipDrawOnCanvas(platform::TSurface& canvas, int x, int y,
                          const platform::TRect& clipRect) const;
    void ClipStretchDrawOnCanvas(platform::TSurface& canvas, const platform::TRect& destRect,
                                 const platform::TRect& clipRect) const;

    // Fills the whole bitmap from a rectangle of a surface.
    void StretchSnapshotDC(const platform::TSurface& dc, const platform::TRect& sourceRect,
                           bool importPalette);

private:
    std::unique_ptr<TFxPalette> NewPalette(std::span<const platform::TRgbQuad> colors) const;
    void StoreColors(int start, int count, const platform::TColorTable& colors);
    void RequireSection(std::string_view operation) const;
    void PresentClipped(platform::TSurface& dc, const platform::TRect& destRect,
                        const platform::TRect& clipRect, platform::TRasterOp rop) const;

    TDibSection Handle_;
    std::unique_ptr<TFxPalette> Palette_;
    TSpeedCanvas Canvas_{*this};
    const platform::TDisplay* IdentityDisplay_ = nullptr;
};

// A new bitmap that shows `rect` of the source, stretched to its size; null when it cannot be made.
std::unique_ptr<TSpeedBitmap> BitmapCopyPiece(const TSpeedBitmap* source,
                                              const platform::TRect& rect, int width, int height,
                                              int bitCount, bool topDown, bool importPalette);
std::unique_ptr<TSpeedBitmap> CopyBitmap(const TSpeedBitmap& source, int width, int height,
                                         int bitCount, bool topDown);

// Turns the picture upside down by reading its rows in the other order; no pixel moves.
void FlipSpeedBitmap(TSpeedBitmap& bitmap);

}  // namespace media
