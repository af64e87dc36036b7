#include "shell/window/label_screen.h"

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

class TStyleLabel final : public core::DLabel {
public:
    TStyleLabel(QWidget& client, const core::TLabelInfo& info, const QFont& font)
        : Label_(&client), AutoSize_(info.AutoSize) {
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
    bool AutoSize_;
};

}  // namespace

std::unique_ptr<core::DLabel> TLabelScreen::SetUpLabel(const core::TLabelInfo& info, bool bold) {
    return std::make_unique<TStyleLabel>(
        Client_, info,
        platform::ToQtFont({.Name = FontName_, .Height = info.FontHeight, .Bold = bold}));
}

}  // namespace shell
