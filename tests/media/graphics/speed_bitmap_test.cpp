/*
 * Tests bitmaps in memory together with the canvas, the buffer copies and the frame images that
 * draw into them. Small pictures written as rows of digits go in, an operation runs, and the
 * picture is read back upright, whatever the row order in memory. Presentations to a paint box are
 * recorded by a fake, so clipping can be checked as pairs of source and target rectangles. Glass
 * and shade drawing into 8-bit bitmaps depends on a mix table that has to be attached to the
 * target's palette first.
 */
#include "media/graphics/speed_bitmap.h"

#include <gmock/gmock.h>

#include "media/graphics/buffer_draw.h"
#include "media/graphics/frame_image.h"
#include "media/graphics/halftone.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_surface.h"
#include "tests/support/fake_text_renderer.h"
#include "tests/support/folders.h"
#include "tests/support/palette_screen.h"
#include "tests/support/pictures.h"
#include "tests/support/raised.h"

namespace media {
namespace {

using platform::EAssertionFailed;
using platform::TRect;
using testing::ElementsAre;
using testing::StartsWith;
using tests::TPictureRows;

constexpr TRect kEverywhere{-100, -100, 100, 100};

std::unique_ptr<TSpeedBitmap> MakeBitmap(const TPictureRows& rows, bool topDown = true) {
    // The width comes from the first row, so there must be at least one. A negative height asks
    // for the top row first in memory.
    const int height = static_cast<int>(rows.size());
    auto bitmap = std::make_unique<TSpeedBitmap>(rows[0].size(), topDown ? -height : height, 8);
    tests::PaintPicture(bitmap->Pixels(), rows);
    return bitmap;
}

TPictureRows Picture(const TSpeedBitmap& bitmap) {
    return tests::ReadPicture(bitmap.Pixels());
}

// Mixing adds the indices, and shading gives 9.
void GiveMixTable(TSpeedBitmap& bitmap) {
    auto table = std::make_shared<TMixTable>();
    // The first 256 entries are the row used for shading. Further on, entry 4 * 256 + 1 holds 4 +
    // 1 = 5, because the cast drops multiples of 256.
    for (size_t entry = 0; entry < table->size(); ++entry) {
        (*table)[entry] = entry < 256 ? 9 : static_cast<uint8_t>(entry / 256 + entry);
    }
    bitmap.Palette()->SetMixTable(table);
}

TEST(SpeedBitmap, KeepsItsPictureAndMixTableThroughChangesOfLayout) {
    const auto bitmap = MakeBitmap({"12", "34"}, false);
    GiveMixTable(*bitmap);
    // Two pixels are padded to a row of 4 bytes, and in bottom-up order the top row is the second
    // one.
    EXPECT_EQ(bitmap->PixelAddr(0, 0), bitmap->ScanLines() + 4);
    bitmap->SetTopDown(true);
    EXPECT_EQ(bitmap->ScanLines()[0], 1);
    bitmap->SetSize(5, 1, 8);
    EXPECT_THAT(Picture(*bitmap), ElementsAre("12..."));
    EXPECT_TRUE(bitmap->Palette()->MixTable());

    bitmap->SetSize(5, 1, 24);
    EXPECT_FALSE(bitmap->HasPalette());
    // Index 2 has become its colour, since 24-bit pixels have no palette to look it up in.
    EXPECT_EQ(bitmap->Canvas().GetPixels(1, 0), ToColor(HalftoneRgbQuads()[2]));
    // Operations on indices and palette entries are refused once the bitmap has no palette.
    EXPECT_THROW(bitmap->ChangePaletteEntries(0, 1, HalftoneRgbQuads()), EAssertionFailed);
    EXPECT_THROW(bitmap->SetPixel(0, 0, 1), EAssertionFailed);
}

TEST(SpeedBitmap, TurnsOverWithOrWithoutMovingPixels) {
    const auto bitmap = MakeBitmap({"123", "456"});
    FlipSpeedBitmap(*bitmap);
    EXPECT_THAT(Picture(*bitmap), ElementsAre("456", "123"));
    // The top row now shows 4, yet the first byte in memory is still 1: only the row order has
    // changed.
    EXPECT_EQ(bitmap->ScanLines()[0], 1);
    bitmap->Flip(false);
    bitmap->Flip(true);
    // Together the two calls turn 456 over 123 upside down again and mirror it.
    EXPECT_THAT(Picture(*bitmap), ElementsAre("321", "654"));
}

TEST(SpeedBitmap, BecomesBlackAndWhiteAndBack) {
    const auto bitmap = MakeBitmap({"..", "7."});  // 7 is a light grey
    // The colour comes from the grey pixel at the bottom left. The 0x02 in the highest byte is the
    // Windows mark for a colour to be matched in the palette.
    EXPECT_EQ(bitmap->TransparentColor(), 0x02C0C0C0U);
    bitmap->SetMonochrome(true);
    EXPECT_EQ(bitmap->Canvas().GetPixels(0, 1), platform::clWhite);
    bitmap->SetMonochrome(false);
    // Leaving monochrome does not bring the 8-bit format back, so the test converts explicitly
    // before reading indices.
    EXPECT_EQ(bitmap->BitCount(), 16);
    bitmap->ConvertToHalftone();
    EXPECT_THAT(Picture(*bitmap), ElementsAre("..", "#."));
}

TEST(SpeedBitmap, ColourTableAndPaletteStayAlikeAndKeepTheScreensColours) {
    const platform::TRgbQuad teal{90, 80, 0};
    platform::TColorTable colors;
    colors.fill(teal);
    const tests::TPaletteScreen screen;
    TSpeedBitmap bitmap(1, 1, 8);
    bitmap.SetIdentityPalette(true, tests::TFakeDisplay());
    // A display without a palette cannot provide an identity palette, so the request has no
    // effect.
    EXPECT_FALSE(bitmap.IdentityPalette());
    bitmap.SetIdentityPalette(true, screen);
    // Ten entries from 5 on cover 5 to 14. The screen's colour in 9 must survive, 10 takes the new
    // colour, and 15 lies just outside.
    bitmap.ChangePaletteEntries(5, 10, colors);

    TSpeedBitmap copy;
    copy.Assign(bitmap);
    for (const auto& [index, color] : {std::pair(9, screen.kSystemColor), std::pair(10, teal),
                                       std::pair(15, HalftoneRgbQuads()[15])}) {
        EXPECT_EQ(copy.ColorTable()[index], color);
        EXPECT_EQ(ToQuad(copy.PaletteHandle()->Entries()[index]), color);
    }
}

TEST(SpeedBitmap, SurvivesAFileAndIsEmptyAfterRubbish) {
    const tests::TTemporaryFolder folder;
    MakeBitmap({"12", "34"})->SaveToFile(folder.Path() / "a.bmp");
    TSpeedBitmap bitmap;
    bitmap.LoadFromFile(folder.Path() / "a.bmp");
    EXPECT_THAT(Picture(bitmap), ElementsAre("12", "34"));

    platform::TByteReader rubbish(platform::AsBytes("no picture"));
    // Unreadable data raises nothing here. It empties the bitmap, and only drawing reports that.
    bitmap.LoadFromStream(rubbish);
    tests::TFakePaintBox box;
    EXPECT_THAT(tests::Raised<EAssertionFailed>([&] { bitmap.DrawOnCanvas(box, 0, 0); }),
                StartsWith("Null HBITMAP in Buffer.TSpeedBitmap.Draw"));
}

TEST(SpeedBitmap, PresentsOnlyWhatLiesInsideTheClip) {
    const TSpeedBitmap bitmap(100, -10, 8);
    tests::TFakePaintBox box({0, 0, 200, 20});
    // Of the picture placed at -5, the target columns 0 to 20 show the source columns 5 to 25, and
    // the clip removes the two top rows.
    bitmap.ClipDrawOnCanvas(box, -5, 0, {0, 2, 20, 50});
    // This clip starts exactly where the 100 pixels of the bitmap end, so nothing is presented.
    bitmap.ClipDrawOnCanvas(box, 0, 0, {100, 0, 120, 10});
    // At double size the right half of the target corresponds to the source columns 50 to 100.
    bitmap.ClipStretchDrawOnCanvas(box, {0, 0, 200, 20}, {100, 0, 200, 20});
    using TPresentation = tests::TFakePaintBox::TPresentation;
    EXPECT_THAT(box.Presentations, ElementsAre(TPresentation{{5, 2, 25, 10}, {0, 2, 20, 10}},
                                               TPresentation{{50, 0, 100, 10}, {100, 0, 200, 20}}));
}

TEST(SpeedBitmap, CopiesAPieceStretchedAndWithItsOwnIndices) {
    const auto source = MakeBitmap({"123", "456"}, false);
    // With equal colours everywhere a copy by colour matching would lose the indices, so the
    // digits prove that the indices themselves were copied.
    source->ChangePaletteEntries(0, 256, platform::TColorTable{});  // all alike
    const auto piece = BitmapCopyPiece(source.get(), {1, 0, 3, 2}, 4, 2, 8, true, true);
    EXPECT_THAT(Picture(*piece), ElementsAre("2233", "5566"));
    EXPECT_TRUE(piece->TopDown());
    // A copy without any size gives null instead of an empty bitmap.
    EXPECT_FALSE(CopyBitmap(*source, 0, 0, 8, true));
}

TEST(SpeedBitmap, ShrinkingInHalftoneModeAveragesColours) {
    TSpeedBitmap source(2, 1, 24);
    source.Canvas().FillRect({0, 0, 1, 1});
    source.StretchBltMode = platform::TStretchMode::Halftone;
    tests::TFakePaintBox box({0, 0, 1, 1});
    source.StretchDrawOnCanvas(box, {0, 0, 1, 1});
    // One white and one black pixel average to 127, which is 0x7F in each channel.
    EXPECT_EQ(box.ColorAt(0, 0), 0x7F7F7FU);
}

TEST(SpeedCanvas, FillsAndCopiesWithinTheBitmapEvenOntoItself) {
    const auto bitmap = MakeBitmap({"1234", "5678"});
    TSpeedCanvas& canvas = bitmap->Canvas();
    // Source and target overlap by one pixel, and a plain copy from left to right would smear the
    // first pixel into 1111. Both rectangles also reach past the right edge and are cut.
    canvas.CopyRect({1, 0, 7, 1}, canvas, {0, 0, 6, 1});
    canvas.Brush.Color = platform::MakeColor(0, 120, 0);  // nearest to 2
    canvas.FillRect({2, 1, 50, 50});
    EXPECT_THAT(Picture(*bitmap), ElementsAre("1123", "5622"));

    canvas.SetCopyMode(platform::TRasterOp::Xor);
    // Half of the source lies left of the bitmap, so only the last two pixels change: 2 xor 1 is
    // 3, and 3 xor 1 is 2.
    canvas.CopyRect({0, 0, 4, 1}, canvas, {-2, 0, 2, 1});
    EXPECT_THAT(Picture(*bitmap), ElementsAre("1132", "5622"));
}

TEST(SpeedCanvas, AlignsTextAndShortensItInTheMiddle) {
    const tests::TFakeTextRenderer renderer;
    TSpeedBitmap bitmap(14, -3, 8);
    bitmap.Fill(kEverywhere, 2);
    TSpeedCanvas& canvas = bitmap.Canvas();
    canvas.Font = {.Height = -1, .Color = ToColor(HalftoneRgbQuads()[1])};
    canvas.Brush.Style = TBrushStyle::Clear;
    // The three characters take 4 pixels each, so right alignment at 13 starts them at 1, in the
    // middle row of three. The clear brush leaves the background visible through the space.
    canvas.DrawText(renderer, "a b", {0, 0, 13, 3}, TAlignment::Right);
    canvas.Brush = {.Color = platform::clBlack};
    // With a solid brush the space is painted too, but only as far as the text reaches, not across
    // the rectangle.
    canvas.DrawText(renderer, " b", {0, 2, 14, 3}, TAlignment::Left);
    EXPECT_THAT(Picture(bitmap), ElementsAre("22222222222222", "21111222211112", "....1111222222"));

    canvas.DrawText(renderer, "Jörg the Great/3", {0, 0, 32, 3}, TAlignment::Left);
    // Eight characters fit into 32 pixels. The ending /3 is kept, and ö counts as one character
    // although UTF-8 needs two bytes for it.
    EXPECT_EQ(renderer.Renderings.back().Text, "Jör.../3");
}

TEST(BufferCopy, FollowsTheRuleOfItsModeAndKeepsThePictureUpright) {
    // Source and target have opposite row orders, so a copy that ignored them would come out
    // upside down.
    const auto source = MakeBitmap({"12", ".3"}, false);
    const std::pair<decltype(&BufferTransCopy), TPictureRows> cases[]{
        {BufferTransCopy, {"412", "443"}},
        {BufferGlassCopy, {"456", "447"}},
        {BufferShadeCopy, {"499", "449"}}};
    for (const auto& [copy, expected] : cases) {
        const auto dest = MakeBitmap({"444", "444"});
        GiveMixTable(*dest);
        // The empty clip does not hide anything here: it stands for the whole target.
        copy(*source, *dest, 1, 0, {});
        EXPECT_EQ(Picture(*dest), expected);
    }
}

TEST(BufferCopy, BlendsTrueColourAndRefusesMixedDepths) {
    TSpeedBitmap source(2, 1, 24);
    // The raw value 20 fills the lowest byte of the pixel, which is blue, and blue is the highest
    // channel in a TColor: 0x140000.
    source.Fill({1, 0, 2, 1}, 20);  // a dark blue beside black
    const std::pair<decltype(&BufferTransCopy), platform::TColor> cases[]{
        {BufferTransCopy, 0x140000}, {BufferGlassCopy, 0x3C0000}, {BufferShadeCopy, 0x693737}};
    for (const auto& [copy, expected] : cases) {
        TSpeedBitmap dest(2, 1, 24);
        dest.Fill(kEverywhere, 100);
        copy(source, dest, 0, 0, kEverywhere);
        // Black is the transparent colour at this depth, so the left pixel keeps its blue of 100,
        // or 0x64.
        EXPECT_EQ(dest.Canvas().GetPixels(0, 0), 0x640000U);
        EXPECT_EQ(dest.Canvas().GetPixels(1, 0), expected);
        EXPECT_THROW(copy(*MakeBitmap({"1"}), dest, 0, 0, {}), EAssertionFailed);
    }
}

struct FrameImageTest : testing::Test {
    // Each frame holds its 2 x 2 pixels row by row from the top, so frame 0 shows 12 over .3.
    FrameImageTest() { Image.AddFrames({{1, 2, 0, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}}); }

    TFrameImage Image{2, 2};
};

TEST_F(FrameImageTest, IsCutToTheClipAndToTheBitmap) {
    const auto dest = MakeBitmap({"7777", "7777", "7777"}, false);
    // Only the lower right pixel, 3, falls inside the bitmap. The next call leaves just the upper
    // left one, 1, in the opposite corner.
    Image.Draw(-1, -1, 0, kEverywhere, *dest);
    Image.Draw(3, 2, 0, kEverywhere, *dest);
    Image.Draw(1, 0, 1, {2, 0, 4, 1}, *dest);
    // The frame covers columns 0 and 1, and the clip starts at column 2, so nothing is drawn.
    Image.Draw(0, 0, 2, {2, 2, 4, 3}, *dest);
    // Solid drawing also writes index 0, which gives the dot in the last row.
    Image.DrawSolid(0, 1, 0, kEverywhere, *dest);
    EXPECT_THAT(Picture(*dest), ElementsAre("3747", "1277", ".371"));
}

TEST_F(FrameImageTest, DrawingNeedsAFrameAndForGlassAMixTable) {
    // The target has no mix table yet, so the message about the frame shows that the frame number
    // is checked first.
    const auto dest = MakeBitmap({"44", "44"});
    EXPECT_THAT(
        tests::Raised<EAssertionFailed>([&] { Image.DrawShaded(0, 0, 3, kEverywhere, *dest); }),
        StartsWith("Bad frame specified in TSpriteImage.DrawShaded!!"));
    EXPECT_THAT(
        tests::Raised<EAssertionFailed>([&] { Image.DrawGlassed(0, 0, 0, kEverywhere, *dest); }),
        StartsWith("MixTable is nil in TSpriteImage.DrawGlassed"));
    GiveMixTable(*dest);
    Image.DrawGlassed(0, 0, 0, kEverywhere, *dest);
    EXPECT_THAT(Picture(*dest), ElementsAre("56", "47"));
}

TEST_F(FrameImageTest, DeletesInOrderAndHoldsAtMost300Frames) {
    Image.DeleteFrames(1, 1);
    // The frames behind a deleted one move up, so number 1 is now the former number 2.
    EXPECT_EQ(Image.GetPixel(0, 0, 1), 5);
    // A count beyond the end removes what is there, but deleting from an empty image is refused.
    Image.DeleteFrames(0, 10);
    EXPECT_THROW(Image.DeleteFrames(0, 1), EAssertionFailed);
    // A frame must have exactly width times height bytes, four in this image.
    EXPECT_THROW(Image.AddFrame({1, 2, 3}), EAssertionFailed);
    Image.AddFrames(std::vector(300, platform::TBytes(4)));
    EXPECT_THROW(Image.AddFrame(platform::TBytes(4)), EAssertionFailed);
}

TEST_F(FrameImageTest, SurvivesAStreamAndRefusesSizesThatTheStreamCannotHold) {
    platform::TByteWriter saved;
    Image.SaveToStream(saved);
    // Three 32-bit fields precede the pixels: width, height and number of frames.
    EXPECT_EQ(saved.Size(), 12U + 3 * 4);
    platform::TByteReader stream(saved.Bytes());
    EXPECT_EQ(TFrameImage::CreateFromStream(stream)->GetPixel(1, 1, 0), 3);

    // Some of these pass a careless size check: -2 times -2 is a positive 4, while 65536 * 65536
    // and 4 * 2^30 are both 2^32, which becomes 0 in 32 bits. Frames of no size would permit any
    // count.
    const std::array<int, 3> headers[]{{-2, -2, 1},       {2, 2, -1},      {2, 2, 4},
                                       {65536, 65536, 1}, {0, 0, 1 << 30}, {2, 2, 1 << 30}};
    for (const auto& header : headers) {
        platform::TByteWriter damaged;
        std::ranges::for_each(header, [&](int field) { damaged.WriteI32(field); });
        damaged.WriteZeros(12);
        platform::TByteReader reader(damaged.Bytes());
        EXPECT_THROW(TFrameImage::CreateFromStream(reader), platform::EReadError);
    }
}

}  // namespace
}  // namespace media
