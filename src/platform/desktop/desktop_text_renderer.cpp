/*
 * Measures and draws single lines of text with Qt fonts. Both TextWidth and Render go through
 * ToQtFont, and Render takes its image width from TextWidth, so a caller's measurement agrees with
 * the mask it gets. The text is painted into an 8-bit alpha image and copied out as one coverage
 * byte per pixel.
 */
#include "platform/desktop/desktop_text_renderer.h"

#include <algorithm>
#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace platform {
namespace {

QString ToLine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont ToQtFont(const TFont& font) {
    QFont result;
    if (!font.Name.empty()) {
        result.setFamily(QString::fromStdString(font.Name));
    }
    result.setBold(font.Bold);
    if (font.Height != 0) {
        result.setPixelSize(std::abs(font.Height));
    }
    // A positive height limits the whole line, ascent and descent included: for 16, a font that
    // measures 19 at 16 pixels is tried at 15, then 14, until it fits or reaches 1. A negative
    // height is the pixel size itself, so -16 stays 16.
    while (font.Height > 0 && result.pixelSize() > 1 &&
           QFontMetrics(result).height() > font.Height) {
        result.setPixelSize(result.pixelSize() - 1);
    }
    return result;
}

int TDesktopTextRenderer::TextWidth(const TFont& font, std::string_view text) const {
    return QFontMetrics(ToQtFont(font)).horizontalAdvance(ToLine(text));
}

TTextMask TDesktopTextRenderer::Render(const TFont& font, std::string_view text) const {
    QFont face = ToQtFont(font);
    face.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetrics metrics(face);
    QImage image(TextWidth(font, text), metrics.height(), QImage::Format_Alpha8);
    // Empty text has no width, which makes the image null; the mask is then empty too.
    if (image.isNull()) {
        return {};
    }
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(face);
    painter.drawText(0, metrics.ascent(), ToLine(text));
    painter.end();

    TTextMask mask{.Size = {image.width(), image.height()}};
    for (int y = 0; y < image.height(); ++y) {
        // Row by row, since QImage pads its lines to four bytes: 5 pixels take 8 bytes there but 5
        // in the mask.
        std::copy_n(image.constScanLine(y), image.width(), std::back_inserter(mask.Coverage));
    }
    return mask;
}

}  // namespace platform
