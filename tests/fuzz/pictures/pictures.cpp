// Bitmap files, frame images and palette streams: each is loaded, drawn and saved again.

#include <algorithm>
#include <numeric>

#include "media/graphics/dib_file.h"
#include "media/graphics/frame_image.h"
#include "media/graphics/speed_bitmap.h"
#include "tests/fuzz/frame/harness.h"

namespace fuzz {
namespace {

using namespace media;
using platform::TByteReader;
using platform::TBytes;
using platform::TByteWriter;

// The first byte of an input. The mix table is added here, to keep the inputs short.
enum class TKind : uint8_t { Bitmap, FrameImage, Palette, PaletteWithMixTable };

// A header may claim far more, and gets it as zeros. Drawing those would only take the run's time.
constexpr int kLargestDrawnImage = 4096;

// Reaches past all sides of the surfaces it is used with, the largest of which is 16 by 16, so
// that drawing has to be clipped everywhere.
constexpr platform::TRect kBeyondTheEdges{-5, -5, 50, 50};

// Loading is not wrapped in Accepts, as it is for the other kinds: a file that cannot be loaded
// has to leave the bitmap empty, not throw.
void TryBitmap(platform::TByteView file) {
    TByteReader headerStream(file);
    // The header is read through a reader of its own, so that the load below starts at the first
    // byte again. A file whose header cannot be read is not stopped here but goes on to the
    // loader.
    if (const auto header = DibReadHeader(headerStream);
        header && DibRowsSize(*header) > kLargestDrawnImage) {
        return;
    }
    TByteReader stream(file);
    TSpeedBitmap bitmap;
    bitmap.LoadFromStream(stream);
    if (bitmap.Empty()) {
        return;
    }
    const TBytes saved = DibFileBytes(*bitmap.Handle());
    TByteReader savedStream(saved);
    const TDibSection again = DibSectionLoadFromStream(savedStream, false);
    // The second saving is compared with the first and not with the input, which may come in
    // another form, such as the seed without a file header.
    Require(again && DibFileBytes(*again) == saved, "a saved bitmap loads unchanged");

    TSpeedBitmap screen(8, -8, 24);
    bitmap.StretchDrawOnCanvas(screen.Canvas(), kBeyondTheEdges);
    // At -6, -6 only a corner of 2 by 2 pixels of the 8 by 8 screen can fall on the bitmap.
    screen.DrawOnCanvas(bitmap.Canvas(), -6, -6);
    bitmap.TransparentColor();
    bitmap.Flip(true);
    TSpeedBitmap copy;
    // The copy is resized and then the original converted while both are alive, so a change to
    // either must leave the other usable.
    copy.Assign(bitmap);
    copy.SetSize(3, 3, bitmap.BitCount());
    bitmap.ConvertToHalftone();
}

void TryFrameImage(platform::TByteView file) {
    TByteReader stream(file);
    std::unique_ptr<TFrameImage> image;
    if (!Accepts([&] { image = TFrameImage::CreateFromStream(stream); })) {
        return;
    }
    TByteWriter saved;
    image->SaveToStream(saved);
    // Bytes may follow the image in the input, so only those that loading consumed are compared.
    Require(std::ranges::equal(saved.Bytes(), file.first(stream.Position())),
            "a frame image is saved as it was loaded");
    // Without frames, the last frame's number below would be -1.
    if (image->FrameCount() == 0) {
        return;
    }
    TSpeedBitmap board(16, 16, 8);
    board.Palette()->SetMixTable(std::make_shared<TMixTable>());
    using enum TDrawMode;
    for (const TDrawMode mode : {Plain, Solid, Glassed, Shaded}) {
        // Each of the two draws lays a small image over two edges of the board: one coordinate
        // begins 2 before it, the other 3 short of its end at 16.
        image->DrawInMode(mode, -2, 13, 0, kBeyondTheEdges, board);
        image->DrawInMode(mode, 13, -2, image->FrameCount() - 1, kBeyondTheEdges, board);
    }
}

void TryPalette(platform::TByteView file) {
    TByteReader stream(file);
    TFxPalette palette;
    if (!Accepts([&] { palette.LoadFromStream(stream); })) {
        return;
    }
    palette.NearestIndex(platform::clWhite);
    palette.FadeOut(0, platform::kPaletteSize, 2);
    palette.Cycle(true, 1, 9, 1, 1);
    palette.Animate();
    palette.Restore();
    TSpeedBitmap bitmap(2, 2, 8);
    // The bitmap gets the palette's address. It is declared after the palette and so destroyed
    // before it.
    bitmap.SetPalette(&palette);
    bitmap.Canvas().FillRect(kBeyondTheEdges);
}

// Puts the kind in front as the one byte that Run takes off again.
TBytes Input(TKind kind, TBytes file) {
    file.insert(file.begin(), static_cast<uint8_t>(kind));
    return file;
}

// Gives 0, 1, 2 and so on, starting again at 0 after 255, so that neighbouring bytes differ and a
// shifted row or pixel shows.
TBytes Counting(size_t size) {
    TBytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

// The pixels are replaced by just as many counting bytes, so their size still fits the header.
// Masks, if given, stand in place of the colour table, and the compression has to say so.
TBytes BitmapSeed(int height, int bitCount, const std::vector<platform::TRgbQuad>& masks = {}) {
    TDib dib = DibCreate(5, height, bitCount);
    dib.Pixels = Counting(dib.Pixels.size());
    if (!masks.empty()) {
        dib.Header.Compression = TDibCompression::BitFields;
        dib.Header.ColorsUsed = kDibMaskCount;
        dib.ColorTable = masks;
    }
    return Input(TKind::Bitmap, DibFileBytes(dib));
}

}  // namespace

std::vector<TBytes> Seeds() {
    TFrameImage image(5, 4);
    // Each frame is 5 x 4 = 20 bytes, one for each pixel.
    image.AddFrames({Counting(20), Counting(20)});
    TByteWriter frames;
    image.SaveToStream(frames);

    TByteWriter palette;
    TSpeedBitmap(1, 1, 8).Palette()->SaveToStream(palette);
    TBytes announcingTable = palette.Bytes();
    // The last byte of a saved palette tells whether a mix table follows. The table itself is left
    // out of the seed, as Run appends it.
    announcingTable.back() = 1;

    // The oldest header, without a file header: 2 x 1 pixels of 24 bits.
    const TBytes coreBitmap{12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 24, 0, 1, 2, 3, 4, 5, 6, 0, 0};
    // Heights of both signs cover rows stored bottom up and top down. The masks are written low
    // byte first: {0xE0, 0x07, 0} is 0x07E0, the middle six bits of a 16-bit pixel.
    return {BitmapSeed(3, 1),
            BitmapSeed(-3, 4),
            BitmapSeed(3, 8),
            BitmapSeed(3, 16),
            BitmapSeed(-3, 24),
            BitmapSeed(3, 32),
            BitmapSeed(3, 16, {{0, 0xF8, 0}, {0xE0, 0x07, 0}, {0x1F, 0, 0}}),
            BitmapSeed(3, 32, {{0, 0, 0xFF}, {0, 0xFF, 0}, {0xFF, 0, 0}}),
            Input(TKind::Bitmap, coreBitmap),
            Input(TKind::FrameImage, frames.Take()),
            Input(TKind::Palette, palette.Take()),
            Input(TKind::PaletteWithMixTable, announcingTable)};
}

void Run(platform::TByteView input) {
    if (input.empty()) {
        return;
    }
    const platform::TByteView file = input.subspan(1);
    // A first byte that is no kind matches no case, and the input is passed over.
    switch (TKind{input.front()}) {
        case TKind::Bitmap:
            return TryBitmap(file);
        case TKind::FrameImage:
            return TryFrameImage(file);
        case TKind::Palette:
            return TryPalette(file);
        case TKind::PaletteWithMixTable: {
            TBytes padded(file.begin(), file.end());
            // The added bytes are zeros, enough for a whole table even if the input brings none of
            // its own.
            padded.resize(file.size() + sizeof(TMixTable));
            return TryPalette(padded);
        }
    }
}

}  // namespace fuzz
