/*
 * Checks what drawing code puts on the screen, and that bitmaps and text survive the way through
 * Qt. The fixture shows a real window with a paint box, lets the first painting finish, and then
 * compares grabbed pixels and recorded paint events with what was drawn. The remaining tests need
 * no window: they send images through BMP bytes in both directions and measure rendered text.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

#include "media/graphics/dib_file.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/desktop/desktop_text_renderer.h"
#include "platform/desktop/images.h"
#include "platform/desktop/paint_box_widget.h"

namespace platform {
namespace {

// Pixel values of the eight-bit bitmap that the tests expect to see on the screen as Qt::red and
// Qt::blue.
constexpr uint8_t kRed = 249;
constexpr uint8_t kBlue = 252;

// A green window with a paint box at (10, 10).
struct PaintBoxTest : testing::Test, QObject {
    PaintBoxTest() {
        Window.setPalette(QPalette(Qt::green, Qt::green));
        Window.resize(40, 40);
        Bitmap.Fill(Bitmap.ClientRect(), kRed);
        Box->SetOnPaint([this] {
            ++PaintCalls;
            if (Visible) {
                Bitmap.DrawOnCanvas(*Box, 0, 0);
            }
        });
        Window.show();
        // The first exposure and its paint events must be over before a test starts, or they would
        // mix with the calls and rectangles that it counts.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Settle();
    }

    static void Settle() { QCoreApplication::processEvents(); }
    // Takes window coordinates. The box starts at (10, 10), so its own pixel (2, 3) is found at
    // (12, 13).
    QColor Shown(int x, int y) { return Window.grab().toImage().pixelColor(x, y); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        // False lets the event go on to its widget, so watching does not change the painting.
        return false;
    }

    // The order of these members matters: the label and the host are built on the window, and the
    // box comes from the host. Destruction runs backwards, so the label leaves its parent before
    // the window would delete it as a child.
    QWidget Window;
    QLabel Label{&Window};
    TWidgetPaintBoxHost Host{Window};
    std::unique_ptr<TPaintBox> Box = Host.CreatePaintBox({10, 10, 30, 30});
    media::TSpeedBitmap Bitmap{20, -20, 8};
    std::vector<QRect> Painted;
    bool Visible = true;
    int PaintCalls = 0;
};

TEST_F(PaintBoxTest, PaintsOnlyTheChangedRectangleAndAtOnce) {
    Window.installEventFilter(this);
    dynamic_cast<QWidget&>(*Box).installEventFilter(this);
    // Anything still waiting to be painted is painted now and then forgotten, so the list holds
    // just what the clipped drawing causes.
    Window.repaint();
    Painted.clear();

    Bitmap.Fill(Bitmap.ClientRect(), kBlue);
    Bitmap.ClipDrawOnCanvas(*Box, 0, 0, {2, 3, 6, 8});
    // The clip gives left, top, right and bottom, so {2, 3, 6, 8} is 4 wide and 5 high. No events
    // are processed in between, which shows that the painting happened within the call.
    EXPECT_EQ(Painted, std::vector{QRect(2, 3, 4, 5)});
    EXPECT_EQ(Shown(12, 13), Qt::blue);
    // The whole bitmap is blue by now, but column 1 of the box lies left of the clip and keeps its
    // old red.
    EXPECT_EQ(Shown(11, 13), Qt::red);
}

TEST_F(PaintBoxTest, LiesBeneathLabelsWithoutCallingItsHandlerForThem) {
    const int calls = PaintCalls;
    QPixmap dot(1, 1);
    dot.fill(Qt::white);
    Label.setPixmap(dot);
    Label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label covers 10 by 10 pixels but has ink in its first one only, so at (16, 16) the box
    // must show through.
    Label.setGeometry(15, 15, 10, 10);
    Settle();
    EXPECT_EQ(Shown(15, 15), Qt::white);
    EXPECT_EQ(Shown(16, 16), Qt::red);
    EXPECT_EQ(PaintCalls, calls);
}

TEST_F(PaintBoxTest, TheWindowShowsThroughWhereNothingWasDrawnSinceInvalidating) {
    // The handler now draws nothing, so after the invalidation the box is empty until the test
    // itself draws on it.
    Visible = false;
    Host.InvalidateAll();
    Settle();
    Bitmap.StretchDrawOnCanvas(*Box, {0, 0, 5, 5});
    // The stretched bitmap covers 0 to 4 in the box, which is 10 to 14 in the window; 15 is the
    // first pixel left to the green window.
    EXPECT_EQ(Shown(14, 14), Qt::red);
    EXPECT_EQ(Shown(15, 15), Qt::green);
}

TEST_F(PaintBoxTest, StaysCrispOnAScaledDisplay) {
    Bitmap.SetPixel(1, 1, kBlue);
    Bitmap.DrawOnCanvas(*Box, 0, 0);
    QImage screen(80, 80, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    Window.render(&screen);
    // At two device pixels per unit, the blue pixel (1, 1) of the box lies at 11 in the window and
    // fills 22 and 23 here. Smoothing would blend the neighbours at 21 and 24.
    for (int x = 20; x < 26; ++x) {
        EXPECT_EQ(screen.pixelColor(x, 22), x / 2 == 11 ? Qt::blue : Qt::red) << x;
    }
}

TEST(BitmapFiles, TravelBetweenQtAndUsUnchanged) {
    // With a width of 13, rows in the file need padding at each of these depths; 24-bit rows, for
    // instance, take 39 bytes and are stored in 40.
    QImage colorful(13, 3, QImage::Format_RGB32);
    for (int pixel = 0; pixel < 13 * 3; ++pixel) {
        colorful.setPixel(pixel % 13, pixel / 13, qRgb(pixel * 6, 255 - pixel * 3, pixel % 5 * 60));
    }
    // Four colours are few enough for Qt to write the indexed image with 4 bits per pixel.
    const QList<QRgb> few{0xFF102030, 0xFFC08040, 0xFF20E060, 0xFFF0F0F0};
    const std::pair<int, QImage> cases[]{
        {1, colorful.convertToFormat(QImage::Format_Mono)},
        {4, colorful.convertToFormat(QImage::Format_Indexed8, few)},
        {8, colorful.convertToFormat(QImage::Format_Indexed8)},
        {24, colorful}};
    for (const auto& [bitCount, image] : cases) {
        QBuffer file;
        image.save(&file, "BMP");
        const std::string bytes = file.data().toStdString();
        TByteReader stream(AsBytes(bytes));
        media::TSpeedBitmap bitmap;
        bitmap.LoadFromStream(stream);

        const QImage expected = image.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bitmap.BitCount(), bitCount);
        EXPECT_EQ(ToImage(bitmap.Pixels()), expected);
        EXPECT_EQ(DecodeImage(DibFileBytes(*bitmap.Handle())).convertToFormat(QImage::Format_RGB32),
                  expected);
    }
}

TEST(DesktopText, HasInkAndTheHeightAskedFor) {
    const TDesktopTextRenderer renderer;
    const TTextMask line = renderer.Render({.Height = 14}, "Ann/3");
    EXPECT_EQ(line.Size.Width, renderer.TextWidth({.Height = 14}, "Ann/3"));
    EXPECT_LE(line.Size.Height, 14);
    EXPECT_GT(std::ranges::max(line.Coverage), 127);
    // A positive height limits the whole line, while the same number negated gives a taller line.
    EXPECT_GT(renderer.Render({.Height = -14}, "Ann/3").Size.Height, 14);
    EXPECT_EQ(renderer.Render({}, "").Size.Width, 0);
}

}  // namespace
}  // namespace platform
