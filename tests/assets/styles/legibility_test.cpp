/*
 * Measures, for each pairing of style and window size, whether the pictures can be told apart by
 * eye. The fixture opens the style's library and loads its background, whose palette also gives
 * the colours for the pixel indices of the cell pictures. The tests turn pixels into shares and
 * compare these with a minimum, so a few stray pixels pass, except for index 0 in the background,
 * where one is too many.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <QImage>

#include "core/tables/style_layout.h"
#include "media/graphics/frame_image.h"
#include "platform/resources/packed_library.h"
#include "tests/support/folders.h"

namespace assets {
namespace {

using core::TUnitColour;
using platform::TResourceKind;

// The brightest grey on which even red text and the darkest cell stand out.
constexpr int kDark = 48;

class LegibilityTest
    : public testing::TestWithParam<std::tuple<core::TStyleId, core::TWindowSize>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Library);
        Background =
            QImage::fromData(QByteArrayView(Library->Load(TResourceKind::Bitmap, Prefix + "Back")));
        // With a full palette, every byte of a cell picture is a valid index for Background.color,
        // and a background row holds one byte per pixel.
        ASSERT_EQ(Background.colorCount(), 256);
    }

    // Right and Bottom are exclusive. The area must not be empty, as its size is the divisor.
    double DarkShare(const platform::TRect& area) const {
        int dark = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                dark += qGray(Background.pixel(x, y)) <= kDark ? 1 : 0;
            }
        }
        return static_cast<double>(dark) / (area.Width() * area.Height());
    }

    // The share of a cell picture's pixels that are close to a palette entry.
    double ShareLike(const std::string& name, int index) const {
        platform::TByteReader stream(Library->Load(TResourceKind::RcData, Prefix + name));
        const auto image = media::TFrameImage::CreateFromStream(stream);
        const QColor wanted(Background.color(index));
        const uint8_t* const pixels = image->PixelAddr(0, 0, 0);
        const auto alike = std::count_if(pixels, pixels + image->FrameSize(), [&](uint8_t pixel) {
            const QColor colour(Background.color(pixel));
            const bool isGrey = colour.saturation() < 70;
            // Pixels of index 0 never match but still count in the divisor. A grey matches only
            // greys, since hue says little at low saturation.
            if (pixel == 0 || isGrey != (wanted.saturation() < 70)) {
                return false;
            }
            // The remainder takes the short way round the colour circle: hues 355 and 5 differ by
            // 350, which becomes -10 and counts as alike.
            return isGrey || std::abs(std::remainder(colour.hue() - wanted.hue(), 360)) < 20;
        });
        return static_cast<double>(alike) / image->FrameSize();
    }

    // Members are initialised in the order they are declared: Prefix and Library read Facts and
    // Metrics, so these have to come first.
    const core::TStyleFacts& Facts = core::StyleFacts(std::get<0>(GetParam()));
    const core::TWindowMetrics& Metrics = core::WindowMetrics(std::get<1>(GetParam()));
    const core::TStyleLayout& Layout =
        core::StyleLayout(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::string Prefix = std::string(Facts.Name).append(Metrics.ResolutionSuffix);
    std::unique_ptr<platform::TResourceLibrary> Library =
        platform::TPackedResourceFolder(tests::GameFolder()).Open(Facts.StyleModuleName);
    QImage Background;
};

TEST_P(LegibilityTest, BoardsAndLabelsLieOnDarkGround) {
    for (const platform::TPoint board : {Layout.Layout.LeftBoard, Layout.Layout.RightBoard}) {
        EXPECT_GT(DarkShare(platform::MakeBounds(board, Metrics.BoardSize())), 0.97) << board.X;
    }
    for (const core::TSideLayout& side : Layout.Sides) {
        // A side without a caption has its value measured twice.
        for (const core::TLabelInfo& label :
             {side.Value, side.Caption.value_or(side.Value), side.Ticker}) {
            // FontHeight has to be negative here. With a Height of 20 and a FontHeight of -12, the
            // line begins 4 below the label's top and is 12 high, which centres it.
            const int top = label.Top + (label.Height + label.FontHeight) / 2;
            const auto line = platform::MakeBounds(label.Left, top, label.Width, -label.FontHeight);
            EXPECT_GT(DarkShare(line), 0.95) << label.Left << ", " << label.Top;
        }
    }
}

TEST_P(LegibilityTest, NoPixelOfTheBackgroundIsTransparent) {
    for (int y = 0; y < Background.height(); ++y) {
        const uchar* const row = Background.constScanLine(y);
        // Counts up to the width only, as a scan line may end in padding bytes.
        ASSERT_EQ(std::count(row, row + Background.width(), 0), 0) << "row " << y;
    }
}

TEST_P(LegibilityTest, MiniBoardsShowEachPieceInItsOwnHue) {
    const std::pair<std::string, TUnitColour> pieces[]{
        {"Blue", TUnitColour::Blue},   {"Cyan", TUnitColour::Cyan},    {"Gray", TUnitColour::Gray},
        {"Green", TUnitColour::Green}, {"Mage", TUnitColour::Magenta}, {"Red", TUnitColour::Red},
        {"Yell", TUnitColour::Yellow}};
    for (const auto& [word, colour] : pieces) {
        // The table gives an index into the background's palette, not a colour.
        const int index = Facts.UnitColours.at(static_cast<size_t>(colour));
        EXPECT_GT(ShareLike(Facts.JoinedCells ? word + "0B" : word, index), 0.35) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, LegibilityTest,
                         testing::Combine(testing::ValuesIn(core::kStyleIds),
                                          testing::ValuesIn(core::kWindowSizes)));

}  // namespace
}  // namespace assets
