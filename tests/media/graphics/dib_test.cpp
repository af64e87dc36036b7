/*
 * Checks the loading and saving of bitmap files, pixel access at several depths, the halftone
 * palette and the 8-bit copying loops. The file tests mostly take the bytes of one small valid
 * picture, damage or rearrange them, load them again and examine the result. The loop tests
 * instead compute the expected bytes one pixel at a time from a simple rule and compare whole
 * buffers.
 */
#include "media/graphics/dib.h"

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "media/graphics/blit.h"
#include "media/graphics/dib_file.h"
#include "media/graphics/halftone.h"
#include "tests/support/pictures.h"

namespace media {
namespace {

using platform::TBytes;
using platform::TRgbQuad;
using testing::ElementsAre;
using tests::ReadPicture;

// Where the header's fields lie in a file.
constexpr size_t kWidthField = 18;
constexpr size_t kHeightField = 22;
constexpr size_t kBitCountField = 28;
constexpr size_t kCompressionField = 30;
constexpr size_t kImageSizeField = 34;
constexpr size_t kColorsUsedField = 46;

// The height is positive, so the rows are stored bottom first: 4 5 6 and a padding byte, then 1 2
// 3 and a padding byte.
TBytes SampleFile() {
    TDib dib = DibCreate(3, 2, 8);
    tests::PaintPicture(DibPixels(dib), {"123", "456"});
    return DibFileBytes(dib);
}

// Works on its own copy of the file and replaces four bytes, low byte first. At the two-byte bit
// count this also overwrites the low half of the compression field, with zeros for the small
// values used here.
TBytes Patched(TBytes file, size_t offset, uint32_t value) {
    platform::WritePixel(&file.at(offset), 0, 32, value);
    return file;
}

TDibSection Load(const TBytes& bytes, bool topDown = false) {
    platform::TByteReader stream(bytes);
    return DibSectionLoadFromStream(stream, topDown);
}

TEST(DibFile, LoadsUprightInEitherRowOrderAndWithoutFileHeader) {
    const TBytes file = SampleFile();
    // The second variant lacks the 14-byte file header and starts directly with the info header.
    for (const TBytes& bytes : {file, TBytes(file.begin() + 14, file.end())}) {
        for (const bool topDown : {false, true}) {
            const TDibSection dib = Load(bytes, topDown);
            EXPECT_THAT(ReadPicture(DibPixels(*dib)), ElementsAre("123", "456"));
            EXPECT_EQ(dib->Header.Height, topDown ? -2 : 2);
            // The first byte in memory shows the real row order: 1 from the top row or 4 from the
            // bottom row, while the picture reads the same either way.
            EXPECT_EQ(dib->Pixels.front(), topDown ? 1 : 4);
        }
    }
}

TEST(DibFile, ReadsTheOldCoreHeader) {
    // The core header has 12 bytes with 16-bit sizes, and its colours take three bytes instead of
    // four. The pixel byte 0x40 is 01 in its two highest bits, so the left pixel has colour 0 and
    // the right one colour 1.
    const TDibSection dib = Load({12, 0, 0, 0, 2, 0, 1,    0, 1, 0, 1, 0,  // 2 x 1, one bit
                                  1,  2, 3, 4, 5, 6, 0x40, 0, 0, 0});
    ASSERT_TRUE(dib);
    EXPECT_EQ(DibPixels(*dib).ColorAt(0, 0), (TRgbQuad{1, 2, 3, 0}));
    EXPECT_EQ(DibPixels(*dib).ColorAt(1, 0), (TRgbQuad{4, 5, 6, 0}));
}

TEST(DibFile, FindsColoursAndMasksBehindALongerHeader) {
    TBytes indexed = SampleFile();
    indexed.erase(indexed.begin(), indexed.begin() + 14);
    // The 68 filler bytes lengthen the 40-byte header to the 108 that the patched size field
    // announces. If the loader did not skip them, 0xEE would turn up among the colours.
    indexed.insert(indexed.begin() + kDibHeaderSize, 68, 0xEE);
    EXPECT_EQ(DibFileBytes(*Load(Patched(indexed, 0, 108))), SampleFile());

    TDib fields = DibCreate(1, 1, 16);
    fields.Header.Compression = TDibCompression::BitFields;
    fields.Header.ColorsUsed = kDibMaskCount;
    // The three masks of the 5-6-5 layout travel in the colour table, yet they must not count as a
    // palette.
    fields.ColorTable = {platform::UnpackQuad(0xF800), platform::UnpackQuad(0x07E0),
                         platform::UnpackQuad(0x001F)};
    // The pixel is 0x87E1, or 10000 111111 00001 in binary. Red is 16 * 8 = 128, green 63 * 4 =
    // 252 and blue 1 * 8 = 8; the low bits are left at zero.
    fields.Pixels = {0xE1, 0x87, 0, 0};
    const TDibSection loaded = Load(DibFileBytes(fields));
    EXPECT_FALSE(DibHasPalette(*loaded));
    EXPECT_EQ(DibPixels(*loaded).ColorAt(0, 0), (TRgbQuad{.Blue = 8, .Green = 252, .Red = 128}));
}

TEST(DibFile, GivesNoDibForAnImpossibleHeader) {
    // The cases include sizes whose byte count would overflow, the height 0x80000000, which has no
    // positive counterpart in 32 bits, 257 colours for 8-bit pixels, and bit-field compression at
    // a depth that has no masks.
    const std::pair<size_t, uint32_t> faults[]{
        {kWidthField, 0},           {kWidthField, -3},          {kWidthField, 0x7FFFFFFF},
        {kHeightField, 0x7FFFFFFF}, {kHeightField, 0x80000000}, {kBitCountField, 7},
        {kColorsUsedField, 257},    {kColorsUsedField, -1},     {kCompressionField, 3}};
    for (const auto& [offset, value] : faults) {
        EXPECT_FALSE(Load(Patched(SampleFile(), offset, value))) << offset << " = " << value;
    }
    TBytes cut = SampleFile();
    // Forty bytes end inside the info header, 26 bytes into it.
    cut.resize(40);
    EXPECT_FALSE(Load(cut));
}

TEST(DibFile, ADeepPictureMayCarryMoreThanAPaletteOfColours) {
    TDib deep = DibCreate(1, 1, 24);
    // Above 8 bits the table is only a hint for displays, so 300 entries are allowed, but the
    // loader must step over all of them to reach the pixels.
    deep.Header.ColorsUsed = 300;
    deep.ColorTable.assign(300, TRgbQuad{.Blue = 9});
    deep.Pixels = {1, 2, 3, 0};
    const TBytes file = DibFileBytes(deep);
    const TDibSection loaded = Load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ColorTable.size(), 300U);
    EXPECT_EQ(DibPixels(*loaded).ColorAt(0, 0), (TRgbQuad{.Blue = 1, .Green = 2, .Red = 3}));

    EXPECT_FALSE(Load(Patched(file, kColorsUsedField, -1))) << "more than the file holds";
    // With 8 bits per pixel the same 300 entries exceed the limit of 256.
    EXPECT_FALSE(Load(Patched(Patched(file, kBitCountField, 8), kColorsUsedField, 300)));
}

TEST(DibFile, PixelsThatAreMissingOrCompressedAreZero) {
    TBytes cut = SampleFile();
    // Of the 8 pixel bytes 5 remain: the whole bottom row and the first pixel of the top row.
    cut.resize(cut.size() - 3);
    EXPECT_THAT(ReadPicture(DibPixels(*Load(cut, true))), ElementsAre("1..", "456"));
    // An image size of 2 limits the reading to the first two bytes, which belong to the bottom
    // row.
    EXPECT_THAT(ReadPicture(DibPixels(*Load(Patched(SampleFile(), kImageSizeField, 2)))),
                ElementsAre("...", "45."));

    const TDibSection compressed = Load(Patched(SampleFile(), kCompressionField, 1));
    EXPECT_THAT(ReadPicture(DibPixels(*compressed)), ElementsAre("...", "..."));
    // The header must describe the pixels as they now are in memory, so a zeroed picture no longer
    // claims compression.
    EXPECT_EQ(compressed->Header.Compression, TDibCompression::None);
}

TEST(DibFile, AnIndexBeyondTheColourTableIsBlack) {
    // Two colours leave only the indices 0 and 1 valid, and the second pixel has index 2.
    const TDibSection dib = Load(Patched(SampleFile(), kColorsUsedField, 2));
    EXPECT_EQ(DibPixels(*dib).ColorAt(0, 0), HalftoneRgbQuads()[1]);
    EXPECT_EQ(DibPixels(*dib).ColorAt(1, 0), TRgbQuad{});
}

TEST(Dib, MirrorsAndInvertsAtEveryDepth) {
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        // Eleven pixels do not fill whole bytes at 1 or 4 bits, so mirroring has to move pixels
        // across byte borders there.
        TDib dib = DibCreate(11, -2, bitCount);
        std::ranges::generate(dib.Pixels, std::mt19937(bitCount));
        TDib turned = dib;
        // Inverting moves row 0 to row 1 and mirroring moves x to 10 - x, which is the pair
        // compared below.
        DibCopyInverted(dib, dib.Pixels.data(), turned.Pixels.data());
        DibMirror(turned, turned.Pixels.data(), 11, 2);
        for (int x = 0; x < 11; ++x) {
            EXPECT_EQ(platform::ReadPixel(DibPixels(turned).Row(1), 10 - x, bitCount),
                      platform::ReadPixel(DibPixels(dib).Row(0), x, bitCount))
                << bitCount << " bits, x = " << x;
        }
    }
}

TEST(Dib, SmallPixelsFillAByteFromItsHighestBit) {
    TBytes row(2);
    // Any value other than zero sets the bit, and reading gives the bit in its place, 0x40 here,
    // not 1.
    DibSetPixel1(row.data(), 1, 8);
    DibSetPixel4(row.data(), 3, 0xA);
    EXPECT_THAT(row, ElementsAre(0x40, 0x0A));
    EXPECT_EQ(DibGetPixel1(row.data(), 1), 0x40);
    EXPECT_EQ(DibGetPixel4(row.data(), 0), 4);
}

TEST(Halftone, ThePaletteAgreesWithTheDither) {
    int inexact = 0;
    for (int corner = 0; corner < 216; ++corner) {
        // The corner number is split into three digits to base 6, each a level in steps of 51.
        // Corner 43 is 1 + 6 + 36 and gives the grey 51, 51, 51.
        const platform::TColor color =
            platform::MakeColor(corner % 6 * 51, corner / 6 % 6 * 51, corner / 36 * 51);
        const int index = HalftoneDitherIndex(corner, 3, platform::ToQuad(color));
        inexact += ToColor(HalftoneRgbQuads()[index]) != color ? 1 : 0;
    }
    // Pure green and pure blue each stand in for two of their neighbours.
    EXPECT_EQ(inexact, 4);
    EXPECT_EQ(HalftoneDitherIndex(0, 0, {.Red = 255}), 249);
}

TEST(Halftone, ConversionKeepsTheAverageColour) {
    TDib dib = DibCreate(8, 8, 24);
    FillPixels(DibPixels(dib), DibPixels(dib).Bounds(), PackQuad(TRgbQuad{90, 140, 200}));
    const TDibSection halftone = DibSectionToHalftone(dib);
    int red = 0;
    int blue = 0;
    // Eight 8-bit pixels fill a row without padding, so this visits exactly the 64 pixels. A red
    // of 200 has to come from a mixture such as 59 pixels of 204 and 5 of 153.
    for (const uint8_t index : halftone->Pixels) {
        red += halftone->ColorTable[index].Red;
        blue += halftone->ColorTable[index].Blue;
    }
    EXPECT_NEAR(red / 64.0, 200, 2);
    EXPECT_NEAR(blue / 64.0, 90, 2);
}

// The loops work in groups of pixels, so every width up to a few groups is a case of its own.
TEST(Blit, EightBitLoopsFollowTheirRuleAtEveryWidth) {
    constexpr int kStride = 48;
    std::mt19937 random(7);
    TBytes table(sizeof(TMixTable));
    std::ranges::generate(table, std::ref(random));
    for (int width = 0; width <= 41; ++width) {
        TBytes source(2 * kStride);
        TBytes before(2 * kStride);
        // The factor is 0 or 1, so about half of the source pixels are transparent. The fill below
        // adds a run of eight transparent pixels.
        std::ranges::generate(source, [&] { return random() % 2 * random(); });
        std::fill_n(source.begin() + 8, 8, 0);
        std::ranges::generate(before, std::ref(random));
        const auto check = [&](auto rule, auto loop, auto... arguments) {
            TBytes expected = before;
            for (int row = 0; row < 2; ++row) {
                for (int x = 0; x < width; ++x) {
                    // The destination is walked upwards with a negative stride, so source row 0
                    // lands in row 1. Bytes beyond the width keep their old value, which exposes a
                    // loop that writes too far.
                    uint8_t& pixel = expected[(1 - row) * kStride + x];
                    pixel = rule(source[row * kStride + x], pixel);
                }
            }
            TBytes dest = before;
            loop(source.data(), dest.data() + kStride, width, 2, kStride, -kStride, arguments...);
            EXPECT_EQ(dest, expected) << "width " << width;
        };
        check([](int s, int) { return s; }, BlitCopy8);
        check([](int s, int d) { return s != 0 ? s : d; }, BlitTransparent8);
        check([&](int s, int d) { return s != 0 ? table[d] : d; }, BlitShade8, table.data());
        // The destination selects the row of the table and the source the column. Shading uses row
        // 0 only.
        check([&](int s, int d) { return s != 0 ? table[d * 256 + s] : d; }, BlitGlass8,
              table.data());
        // Without a table the glass loop must leave the destination unchanged.
        check([](int, int d) { return d; }, BlitGlass8, nullptr);
    }
}

}  // namespace
}  // namespace media
