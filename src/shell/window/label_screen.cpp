/*
 * Turns a style's label descriptions into QLabel widgets on the client area. SetUpLabel combines
 * the current font name with each label's own height, so a new name affects only labels set up
 * after it. Later changes of text and colour go through the returned object.
 */
#include "shell/window/label_screen.h"

#include <algorithm>

#include <QLabel>

#include "platform/desktop/desktop_text_renderer.h"

namespace shell {
namespace {

Qt::Alignment ToQtAlignment(core::TLabelAlignment alignment) {
    switch (alignment) {
        case core::TLabelAlignment::Left:
            return Qt::AlignLeft;
        case core::TLabelAlignment::Right:
            return Qt::AlignRight;
        case core::TLabelAlignment::Centred:
            break;
    }
    return Qt::AlignHCenter;
}

// A long name or a large score gets smaller letters rather than being cut off.
QFont FitFont(QFont font, const QString& text, const QRect& room) {
    // Goes down one pixel at a time: if 12 and 11 are too large and 10 fits, 10 is returned. Size
    // 8 is returned untested, so text may still overflow there.
    constexpr int kSmallestLetters = 8;
    for (; font.pixelSize() > kSmallestLetters; font.setPixelSize(font.pixelSize() - 1)) {
        const QFontMetrics metrics(font);
        const QSize needed = metrics.boundingRect(room, Qt::TextWordWrap, text).size();
        // Room lower than one line counts as a full line, or flat labels would shrink however
        // short their text.
        if (needed.width() <= room.width() &&
            needed.height() <= std::max(room.height(), metrics.lineSpacing())) {
            break;
        }
    }
    return font;
}

// The QLabel is a member but has the client as its Qt parent, so it must be destroyed before the
// client, which would otherwise delete it.
class TStyleLabel final : public core::DLabel {
public:
    TStyleLabel(QWidget& client, const core::TLabelInfo& info, const QFont& font)
        : Label_(&client), Font_(font), AutoSize_(info.AutoSize) {
        Label_.setTextFormat(Qt::PlainText);
        Label_.setWordWrap(true);
        Label_.setAlignment(ToQtAlignment(info.Alignment) | Qt::AlignVCenter);
        Label_.setGeometry(info.Left, info.Top, info.Width, info.Height);
        Label_.setFont(font);
        SetColour(info.Colour);
        Label_.show();
    }

    void SetText(const std::string& text) override {
        Label_.setText(QString::fromStdString(text));
        if (AutoSize_) {
            Label_.adjustSize();
        } else {
            // Fitting starts from the original font, so a short text after a long one gets its
            // full size back.
            Label_.setFont(FitFont(Font_, Label_.text(), Label_.rect()));
        }
    }

    void SetColour(platform::TColor colour) override {
        QPalette palette = Label_.palette();
        palette.setColor(QPalette::WindowText, QColor(PackQuad(platform::ToQuad(colour))));
        Label_.setPalette(palette);
    }

    void BringToFront() override { Label_.raise(); }

private:
    QLabel Label_;
    QFont Font_;
    bool AutoSize_;
};

}  // namespace

std::unique_ptr<core::DLabel> TLabelScreen::SetUpLabel(const core::TLabelInfo& info, bool bold) {
    return std::make_unique<TStyleLabel>(
        Client_, info,
        platform::ToQtFont({.Name = FontName_, .Height = info.FontHeight, .Bold = bold}));
}

}  // namespace shell
