/*
 * Draws SVG figures into a relief, layer by layer. The first use of a name splits its file into
 * one small document per layer, and later calls reuse these from the map. The layers are added in
 * the order of the file, so a later one meets the surface that earlier ones left.
 */
#include "assets/styles/relief/figure_folder.h"

#include <QXmlStreamReader>

#include "assets/drawing/svg.h"
#include "platform/errors.h"

namespace assets {
namespace {

std::vector<QTransform> Copies(QStringView repeat) {
    if (repeat == u"mirror") {
        return {QTransform(), QTransform::fromScale(-1, 1)};
    }
    // A missing or unreadable number becomes 0 and so one upright copy. "4" gives turns of 0, 90,
    // 180 and 270 degrees.
    const int count = std::max(repeat.toInt(), 1);
    std::vector<QTransform> copies;
    copies.reserve(count);
    for (int copy = 0; copy < count; ++copy) {
        copies.push_back(QTransform().rotate(360.0 * copy / count));
    }
    return copies;
}

}  // namespace

void TFigureFolder::Draw(TRelief& relief, const std::string& name, const QTransform& placement) {
    std::vector<TLayer>& layers = Loaded_[name];
    if (layers.empty()) {
        layers = Load(Folder_ / (name + ".svg"));
    }
    relief.Placed(placement, [&] {
        for (const TLayer& layer : layers) {
            const QRectF box = layer.Drawing->viewBoxF();
            const auto draw = [&](QPainter& painter) {
                const QTransform upright = painter.transform();
                for (const QTransform& copy : layer.Copies) {
                    // The left transform applies first, so the copy turns about the drawing's own
                    // origin before the painter places it. Starting from `upright` keeps the turns
                    // from adding up.
                    painter.setTransform(copy * upright);
                    layer.Drawing->render(&painter, box);
                }
            };
            relief.Add(box, draw, layer.Finish);
        }
    });
}

// Each layer becomes a document of its own, which starts with the root element and the <defs>.
std::vector<TFigureFolder::TLayer> TFigureFolder::Load(const std::filesystem::path& path) {
    const QString document = QString::fromStdString(LoadSvg(path));
    QXmlStreamReader reader(document);
    reader.readNextStartElement();
    qint64 start = reader.characterOffset();
    QString head = document.left(start);

    std::vector<TLayer> layers;
    while (reader.readNextStartElement()) {
        const bool isLayer = reader.name() != u"defs";
        // Taken before skipCurrentElement, which moves the reader on to the end of the element.
        const QXmlStreamAttributes attributes = reader.attributes();
        reader.skipCurrentElement();
        const QString element = document.mid(start, reader.characterOffset() - start);
        start = reader.characterOffset();
        if (isLayer) {
            layers.push_back({std::make_unique<QSvgRenderer>((head + element + "</svg>").toUtf8()),
                              ParseFinish(attributes.value("data-finish").toString().toStdString()),
                              Copies(attributes.value("data-repeat"))});
        } else {
            // Definitions reach only the layers after them, so <defs> must come before the layers
            // that use it.
            head += element;
        }
    }
    // The loop ends in the same way at the root's end and at malformed XML; only this check tells
    // them apart.
    if (reader.hasError()) {
        throw platform::EError(path.string() + ": " + reader.errorString().toStdString());
    }
    return layers;
}

}  // namespace assets
