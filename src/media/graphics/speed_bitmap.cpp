/*
 * Keeps a bitmap as a DIB section with a palette object beside it, and holds the colours of the
 * two in step. New sections come in through TakeDIB, which builds a matching palette; only SetSize
 * may swap the section and keep the palette. Changed colours reach the section's table through
 * StoreColors. Drawing hands the pixels to the target surface, after PresentClipped has worked out
 * the source area where scaling or clipping is involved. An empty bitmap has no section, and
 * saving or drawing it asserts.
 */
#include "media/graphics/speed_bitmap.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "media/graphics/dib_file.h"
#include "media/graphics/palettes.h"
#include "platform/errors.h"

namespace media {
namespace {

using platform::kPaletteSize;
using platform::TRect;
using platform::TRgbQuad;
using platform::TSurface;

constexpr std::string_view kUnit = "Buffer";

// Marks a colour as one to be looked up in the palette.
constexpr platform::TColor kPaletteRelative = 0x02000000;

// Pads or cuts the colours to 256, so that code indexing by palette index can't run off a short
// table.
platform::TColorTable FullTable(std::span<const TRgbQuad> colors) {
    platform::TColorTable table{};
    std::copy_n(colors.begin(), std::min(colors.size(), table.size()), table.begin());
    return table;
}

}  // namespace

TSpeedBitmap::TSpeedBitmap(int width, int height, int bitCount) {
    // A size or depth that isn't possible leaves the bitmap empty.
    if (DibIsPossible(width, height, bitCount)) {
        TakeDIB(std::make_shared<TDib>(DibCreate(width, height, bitCount)));
    }
}

void TSpeedBitmap::SetSize(int width, int height, int bitCount) {
    // Compares with the signed height, so a mere change of row order still builds a new section.
    if (width == Width() && height == DibHeight() && bitCount == BitCount()) {
        return;
    }
    if (!DibIsPossible(width, height, bitCount)) {
        // A size that isn't possible empties the bitmap; its old picture is not kept.
        TakeDIB(nullptr);
        return;
    }
    // Without colours of its own to keep, a bitmap gets the halftone ones.
    TDibSection section = HasPalette() ? DibSectionCreate(width, height, bitCount, ColorTable())
                                       : std::make_shared<TDib>(DibCreate(width, height, bitCount));
    // This must come before the new section is taken over, as Pixels and ClientRect still describe
    // the old one. Both rectangles are the old area, so the picture keeps its scale and isn't
    // fitted to the new size.
    StretchPixels(Pixels(), ClientRect(), DibPixels(*section), ClientRect(),
                  {.Rop = Canvas_.CopyMode()});
    // With the same depth and palette use, the palette object stays, along with its effects and
    // mix table. Otherwise TakeDIB makes a new one.
    if (bitCount == BitCount() && DibHasPalette(*section) == HasPalette()) {
        Handle_ = std::move(section);
    } else {
        TakeDIB(std::move(section));
    }
}

void TSpeedBitmap::SetTopDown(bool value) {
    // The sign of the height carries the row order, negative for top-down. SetSize returns at once
    // if the order is already right.
    SetSize(Width(), value ? -Height() : Height(), BitCount());
}

void TSpeedBitmap::SetMonochrome(bool value) {
    if (value == Monochrome()) {
        return;
    }
    // Goes to 1 bit or back to 16 bits by drawing into a copy. If the copy fails, the bitmap stays
    // as it was.
    if (const auto copy = BitmapCopyPiece(this, ClientRect(), Width(), Height(), value ? 1 : 16,
                                          TopDown(), false)) {
        Assign(*copy);
    }
}

void TSpeedBitmap::ConvertToHalftone() {
    if (Handle_) {
        TakeDIB(DibSectionToHalftone(*Handle_));
    }
}

void TSpeedBitmap::SetPixel(int x, int y, uint8_t value) {
    platform::Assert(BitCount() == 8,
                     "Bitmap in Buffer.TSpeedBitmap.SetPixel doesn't have 8 bits!!", kUnit);
    *PixelAddr(x, y) = value;
}

platform::TPixelBuffer TSpeedBitmap::Pixels() {
    return Handle_ ? DibPixels(*Handle_) : platform::TPixelBuffer{};
}

platform::TPixelView TSpeedBitmap::Pixels() const {
    return Handle_ ? DibPixels(std::as_const(*Handle_)) : platform::TPixelView{};
}

void TSpeedBitmap::Fill(const TRect& rect, uint8_t index) {
    FillPixels(Pixels(), rect, index);
}

// Rearranges the pixels themselves, unlike FlipSpeedBitmap, which changes only the header.
void TSpeedBitmap::Flip(bool horizontal) {
    if (Empty()) {
        return;
    }
    if (horizontal) {
        DibMirror(*Handle_, ScanLines(), Width(), Height());
    } else {
        BlitFlipRows(ScanLines(), StorageWidth(), Height());
    }
}

platform::TColor TSpeedBitmap::TransparentColor() const {
    // A monochrome bitmap has white as its transparent colour, any other the leftmost pixel of the
    // canvas's last row.
    return kPaletteRelative |
           (Monochrome() ? platform::clWhite : Canvas_.GetPixels(0, Height() - 1));
}

const platform::TPalette* TSpeedBitmap::PaletteHandle() const {
    return Palette_ ? Palette_->Handle() : nullptr;
}

std::span<const TRgbQuad> TSpeedBitmap::ColorTable() const {
    return Handle_ ? Handle_->ColorTable : std::span<const TRgbQuad>();
}

void TSpeedBitmap::GetColors(int index, int count, std::span<TRgbQuad> dest) const {
    const std::span<const TRgbQuad> colors = ColorTable();
    for (int offset = 0; offset < count; ++offset) {
        const auto entry = static_cast<size_t>(index) + offset;
        // Entries beyond the table come out as TRgbQuad{}: with 16 colours, index 14 and count 4,
        // the last two do.
        dest[offset] = entry < colors.size() ? colors[entry] : TRgbQuad{};
    }
}

void TSpeedBitmap::ChangePaletteEntries(int start, int count, std::span<const TRgbQuad> entries) {
    platform::Assert(HasPalette(),
                     "Modifying non-existant palette in Buffer.TSpeedBitmap.ChangePaletteEntries",
                     kUnit);
    // A copy is needed because `entries` may be this bitmap's own table, which StoreColors can
    // reallocate. It is indexed by palette index, so `entries` must begin with entry 0 whatever
    // `start` is.
    platform::TColorTable colors = FullTable(entries);
    if (IdentityDisplay_ != nullptr) {
        // Done before both stores, so that the palette and the section get the same static
        // colours.
        CopyStaticColors(*IdentityDisplay_, colors);
    }
    Palette_->AssignRgbEntries(start, count, colors);
    StoreColors(start, count, colors);
}

// Reuses an existing palette object, so pointers to it stay valid. Without a source, or in a
// bitmap that has no use for a palette, the current one is released instead.
void TSpeedBitmap::SetPalette(const TFxPalette* source) {
    if (source == nullptr || Empty() || !DibHasPalette(*Handle_)) {
        ReleasePalette();
        return;
    }
    if (!Palette_) {
        Palette_ = NewPalette({});
    }
    Palette_->Assign(*source);
    SyncColorsFromPalette();
}

void TSpeedBitmap::SyncColorsFromPalette() {
    // A palette without a handle leaves the section's table as it is.
    if (const platform::TPalette* handle = PaletteHandle()) {
        platform::TColorTable colors{};
        PaletteToRgbQuads(*handle, 0, kPaletteSize, colors);
        StoreColors(0, static_cast<int>(handle->Entries().size()), colors);
    }
}

void TSpeedBitmap::ResetPalette() {
    // The new palette gets no colours from the section, whose own table is left alone.
    Palette_ = Handle_ && DibHasPalette(*Handle_) ? NewPalette({}) : nullptr;
}

void TSpeedBitmap::SetIdentityPalette(bool value, const platform::TDisplay& display) {
    // A true-colour screen has all 256 entries free, so an identity palette never applies there.
    const bool applies = value && HasPalette() && FreePaletteEntryCount(display) < kPaletteSize;
    // Only a pointer is kept, so the display must outlive its use here. It has to be set before
    // ChangePaletteEntries, which reads it to put in the static colours.
    IdentityDisplay_ = applies ? &display : nullptr;
    if (applies) {
        ChangePaletteEntries(0, kPaletteSize, ColorTable());
    }
}

void TSpeedBitmap::Assign(const TSpeedBitmap& source) {
    if (&source != this) {
        // The section comes first because SetPalette looks at it. The source's palette then
        // replaces the colours that TakeDIB took from the table.
        TakeDIB(source.Handle_ ? DibSectionFromDib(*source.Handle_) : nullptr);
        SetPalette(source.Palette());
    }
}

void TSpeedBitmap::TakeDIB(TDibSection section) {
    Handle_ = std::move(section);
    // Reads the colour table of the section just moved in, so the two assignments can't change
    // places.
    Palette_ = Handle_ && DibHasPalette(*Handle_) ? NewPalette(ColorTable()) : nullptr;
}

// Hands the section to the caller and leaves the bitmap empty and without a palette.
TDibSection TSpeedBitmap::ReleaseHandle() {
    platform::Assert(!Empty(), "Non-initialized bitmap in Buffer.TSpeedBitmap.ReleaseHandle",
                     kUnit);
    ReleasePalette();
    return std::exchange(Handle_, nullptr);
}

void TSpeedBitmap::LoadFromDib(const TDib& dib, platform::TByteView pixels) {
    TakeDIB(DibSectionFromDib(dib, pixels));
}

void TSpeedBitmap::LoadFromStream(platform::TByteReader& stream) {
    // The section is complete before TakeDIB runs, so a load that throws leaves the old picture in
    // place. The same holds for the other loads.
    TakeDIB(DibSectionLoadFromStream(stream, false));
}

void TSpeedBitmap::LoadFromFile(const std::filesystem::path& path) {
    TakeDIB(DibSectionLoadFromFile(path, false));
}

void TSpeedBitmap::SaveToStream(platform::TByteWriter& stream) const {
    RequireSection("SaveToStream");
    DibSaveToStream(stream, *Handle_);
}

void TSpeedBitmap::SaveToFile(const std::filesystem::path& path) const {
    RequireSection("SaveToFile");
    DibSaveToFile(path, *Handle_);
}

void TSpeedBitmap::Draw(TSurface& dc, int x, int y, platform::TRasterOp rop) const {
    RequireSection("Draw");
    dc.Present(Pixels(), ClientRect(), ClientRect().Offset({x, y}), {.Rop = rop});
}

void TSpeedBitmap::StretchDraw(TSurface& dc, const TRect& destRect, platform::TRasterOp rop) const {
    RequireSection("StretchDraw");
    // The target rectangle serves as its own clip, so the whole bitmap is drawn.
    PresentClipped(dc, destRect, destRect, rop);
}

void TSpeedBitmap::ClipDrawOnDC(TSurface& dc, int x, int y, const TRect& clipRect,
                                platform::TRasterOp rop) const {
    RequireSection("ClipDrawOnDC");
    PresentClipped(dc, ClientRect().Offset({x, y}), clipRect, rop);
}

void TSpeedBitmap::ClipStretchDrawOnDC(TSurface& dc, const TRect& destRect, const TRect& clipRect,
                                       platform::TRasterOp rop) const {
    RequireSection("ClipStretchDrawOnDC");
    PresentClipped(dc, destRect, clipRect, rop);
}

// The canvas variants differ from the others only in taking the raster operation from the target's
// copy mode.
void TSpeedBitmap::DrawOnCanvas(TSurface& canvas, int x, int y) const {
    Draw(canvas, x, y, canvas.CopyMode());
}

void TSpeedBitmap::StretchDrawOnCanvas(TSurface& canvas, const TRect& destRect) const {
    StretchDraw(canvas, destRect, canvas.CopyMode());
}

void TSpeedBitmap::ClipDrawOnCanvas(TSurface& canvas, int x, int y, const TRect& clipRect) const {
    ClipDrawOnDC(canvas, x, y, clipRect, canvas.CopyMode());
}

void TSpeedBitmap::ClipStretchDrawOnCanvas(TSurface& canvas, const TRect& destRect,
                                           const TRect& clipRect) const {
    ClipStretchDrawOnDC(canvas, destRect, clipRect, canvas.CopyMode());
}

void TSpeedBitmap::StretchSnapshotDC(const TSurface& dc, const TRect& sourceRect,
                                     bool importPalette) {
    RequireSection("StretchSnapshotDC");
    if (importPalette && HasPalette()) {
        platform::TColorTable colors = FullTable(ColorTable());
        const int count = DibColorCount(*Handle_);
        // Overwrites as many colours as the surface has; a true-colour surface has none, so the
        // bitmap's own stay. The table is final before the picture is drawn.
        PaletteToRgbQuads(GetDCPalette(dc), 0, count, colors);
        ChangePaletteEntries(0, count, colors);
    }
    Canvas_.Present(dc.Pixels(), sourceRect, ClientRect(), {Canvas_.CopyMode(), StretchBltMode});
}

std::unique_ptr<TFxPalette> TSpeedBitmap::NewPalette(std::span<const TRgbQuad> colors) const {
    // The hook takes precedence over the default class, and also gets an empty span when there are
    // no colours to start from.
    if (OnGetPaletteClass) {
        return OnGetPaletteClass(colors);
    }
    return colors.empty() ? std::make_unique<TFxPalette>() : std::make_unique<TFxPalette>(colors);
}

// A table that came from a file with few colours grows as far as the depth allows.
void TSpeedBitmap::StoreColors(int start, int count, const platform::TColorTable& colors) {
    std::vector<TRgbQuad>& table = Handle_->ColorTable;
    // An 8-bit table of 16 colours grows to 256 when all are stored, a 4-bit one never beyond 16.
    // Above 8 bits the limit is 0, so nothing grows. Growing invalidates spans got from
    // ColorTable.
    if (const int wanted = std::min(start + count, ColorCountForBits(BitCount()));
        wanted > std::ssize(table)) {
        table.resize(wanted);
        // The header's count has to follow the table's size.
        Handle_->Header.ColorsUsed = wanted;
    }
    for (int index = start; index < start + count && index < std::ssize(table); ++index) {
        table[index] = colors[index];
    }
}

void TSpeedBitmap::RequireSection(std::string_view operation) const {
    // Tested first so that the message is put together only on failure.
    if (Empty()) {
        platform::Assert(false, "Null HBITMAP in Buffer.TSpeedBitmap." + std::string(operation),
                         kUnit);
    }
}

void TSpeedBitmap::PresentClipped(TSurface& dc, const TRect& destRect, const TRect& clipRect,
                                  platform::TRasterOp rop) const {
    // The visible part of the target is scaled back to bitmap coordinates. For a bitmap 100 wide
    // drawn 200 wide from x = 50, a clip from 100 to 150 gives source x 25 and width 25.
    const TRect to = IntersectRect(destRect, clipRect);
    // Also keeps an empty target rectangle from reaching the divisions below.
    if (!to.HasArea()) {
        return;
    }
    const auto across = [&](int64_t length) {
        // The 64-bit length keeps the product from overflowing before the division.
        return static_cast<int>(length * Width() / destRect.Width());
    };
    const auto down = [&](int64_t length) {
        return static_cast<int>(length * Height() / destRect.Height());
    };
    // A narrow clip of an enlarged bitmap can round to nothing, as 5 * 10 / 100 does, so at least
    // one source pixel is taken each way.
    const TRect from =
        platform::MakeBounds(across(to.Left - destRect.Left), down(to.Top - destRect.Top),
                             std::max(across(to.Width()), 1), std::max(down(to.Height()), 1));
    dc.Present(Pixels(), from, to, {rop, StretchBltMode});
}

std::unique_ptr<TSpeedBitmap> BitmapCopyPiece(const TSpeedBitmap* source, const TRect& rect,
                                              int width, int height, int bitCount, bool topDown,
                                              bool importPalette) {
    platform::Assert(source != nullptr, "NULL Source in Buffer.BitmapCopyPiece!!", kUnit);
    try {
        // The copy is top-down if either the caller or the source wants it; a negative height
        // already says so and isn't turned again.
        const bool turn = (topDown || source->TopDown()) && height > 0;
        auto copy = std::make_unique<TSpeedBitmap>(width, turn ? -height : height, bitCount);
        copy->StretchSnapshotDC(source->Canvas(), rect, importPalette);
        return copy;
    } catch (const std::exception&) {
        // Failures while making or filling the copy come back as null, so callers must test the
        // result. The check for a null source stands outside the try block.
        return nullptr;
    }
}

std::unique_ptr<TSpeedBitmap> CopyBitmap(const TSpeedBitmap& source, int width, int height,
                                         int bitCount, bool topDown) {
    // Takes the whole source and, unlike SetMonochrome, brings its colours along.
    return BitmapCopyPiece(&source, source.ClientRect(), width, height, bitCount, topDown, true);
}

void FlipSpeedBitmap(TSpeedBitmap& bitmap) {
    if (!bitmap.Empty()) {
        // Only the sign changes and the rows stay where they are, so the picture is read upside
        // down; a second call restores it.
        bitmap.Handle()->Header.Height = -bitmap.DibHeight();
    }
}

}  // namespace media
