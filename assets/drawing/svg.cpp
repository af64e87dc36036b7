/*
 * Loads SVG text, splices in the files that it includes, and draws it with QSvgRenderer. A file
 * with includes has to go through LoadSvg before RenderSvg, which does not resolve them.
 */
#include "assets/drawing/svg.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/errors.h"
#include "platform/files.h"

namespace assets {
namespace {

constexpr std::string_view kIncludeStart = "<?include ";
constexpr std::string_view kIncludeEnd = "?>";

std::string InsideRoot(const std::string& document) {
    const size_t start = document.find('>', document.find("<svg")) + 1;
    // The last end tag counts, so an svg element nested in the root stays whole.
    return document.substr(start, document.rfind("</svg>") - start);
}

}  // namespace

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage RenderSvg(std::string_view document, QSize size, std::string_view elementId) {
    QSvgRenderer renderer(QByteArray(document.data(), std::ssize(document)));
    const QString id = QString::fromUtf8(elementId.data(), std::ssize(elementId));
    if (!renderer.isValid()) {
        throw platform::EError("Malformed SVG document: " + std::string(document.substr(0, 200)));
    }
    if (!id.isEmpty() && !renderer.elementExists(id)) {
        throw platform::EError("No SVG element named " + id.toStdString());
    }

    QImage image = BlankImage(size);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (id.isEmpty()) {
        renderer.render(&painter);
    } else {
        const QRectF box = renderer.viewBoxF();
        // Maps the view box to the picture, so that an element lands where the whole drawing would
        // show it. A box of 64 by 40 on a size of 128 by 80 gives a scale of 2 both ways. The
        // shift comes after the scale in the code because the painter applies it to points first.
        painter.scale(size.width() / box.width(), size.height() / box.height());
        painter.translate(-box.topLeft());
        renderer.render(&painter, id, renderer.boundsOnElement(id));
    }
    return image;
}

std::string LoadSvg(const std::filesystem::path& path) {
    std::string document(platform::AsText(platform::LoadFile(path)));
    for (size_t start = 0; (start = document.find(kIncludeStart, start)) != std::string::npos;) {
        const size_t name = start + kIncludeStart.size();
        const size_t end = document.find(kIncludeEnd, name);
        // Relative to the folder of the including file, at every depth.
        const auto included = path.parent_path() / document.substr(name, end - name);
        // The nested call has already resolved that file's own includes. The search then goes on
        // from `start`, over the inserted text.
        document.replace(start, end + kIncludeEnd.size() - start, InsideRoot(LoadSvg(included)));
    }
    return document;
}

}  // namespace assets
