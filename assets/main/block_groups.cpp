/*
 * Paints cubes in space with a plain QPainter. PaintBlockGroup makes one rotation of the three
 * angles, PlaceBlocks turns the rows into rotated centres, and PaintFace draws the faces that can
 * be seen as gems in parallel projection. There is no depth buffer: what hides what rests on the
 * order of painting alone.
 */
#include "assets/main/block_groups.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QMatrix4x4>

#include "assets/main/colours.h"

namespace assets {
namespace {

// A letter and its colour share an index: 'y' is the third letter and kGold the third colour.
constexpr std::string_view kColourLetters = "roygcbvi";
constexpr std::array kColours{kRed, kOrange, kGold, kGreen, kCyan, kBlue, kViolet, kIron};

// x runs to the right, y down and z towards the viewer. A face looks along Right x Down.
struct TFace {
    QVector3D Right;
    QVector3D Down;
};

// Front, left, right, top and bottom. The back is left out, as it could show only with the front
// turned away.
constexpr std::array kFaces{
    TFace{{1, 0, 0}, {0, 1, 0}}, TFace{{0, 0, 1}, {0, 1, 0}},  TFace{{0, 0, -1}, {0, 1, 0}},
    TFace{{1, 0, 0}, {0, 0, 1}}, TFace{{1, 0, 0}, {0, 0, -1}},
};

struct TBlock {
    QVector3D Centre;
    QColor Colour;
};

// From the back to the front.
std::vector<TBlock> PlaceBlocks(std::string_view rows, const QMatrix4x4& pose) {
    const size_t width = std::min(rows.find('/'), rows.size());
    // All rows must be equally long, gaps included. "rr/r./r." has 8 characters and a width of 2,
    // so (8 + 1) / (2 + 1) gives 3 rows.
    const size_t height = (rows.size() + 1) / (width + 1);
    const auto centred = [](size_t index, size_t count) {
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    };
    std::vector<TBlock> blocks;
    for (size_t index = 0; index < rows.size(); ++index) {
        // For a separator or a gap find() returns npos, which fails the comparison.
        if (const size_t colour = kColourLetters.find(rows[index]); colour < kColours.size()) {
            const QVector3D place(centred(index % (width + 1), width),
                                  centred(index / (width + 1), height), 0);
            blocks.push_back({pose.map(place), kColours[colour]});
        }
    }
    std::ranges::stable_sort(blocks, {}, [](const TBlock& block) { return block.Centre.z(); });
    return blocks;
}

// A cut gem that fills the square from -1 to 1.
void PaintGem(QPainter& painter, const QColor& colour) {
    constexpr double kRim = 0.95;
    constexpr double kTable = 0.68;
    constexpr std::array kFacetBrightness{160, 80, 60, 132};

    painter.fillRect(QRectF(-1, -1, 2, 2), colour.darker(420));
    for (const int brightness : kFacetBrightness) {
        painter.setBrush(colour.lighter(brightness));
        painter.drawPolygon(
            QPolygonF({{-kRim, -kRim}, {kRim, -kRim}, {kTable, -kTable}, {-kTable, -kTable}}));
        // The facets come out as top, right, bottom and left, lit from the upper left. Four turns
        // bring the painter back to where it began, so the table below lies straight.
        painter.rotate(90);
    }
    QLinearGradient table(-kTable, -kTable, kTable, kTable);
    table.setStops({{0, colour.lighter(138)},
                    {0.42, colour.lighter(116)},
                    {0.46, colour},
                    {1, colour.darker(116)}});
    painter.fillRect(QRectF(-kTable, -kTable, 2 * kTable, 2 * kTable), table);
}

void PaintFace(QPainter& painter, const TBlock& block, const TFace& face) {
    const QVector3D normal = QVector3D::normal(face.Right, face.Down);
    // Skips a face that is turned away or seen edge-on, which would have next to no area.
    if (normal.z() <= 0.01F) {
        return;
    }
    const QVector3D light = QVector3D(-0.3F, -0.55F, 0.78F).normalized();
    const double shade = std::clamp(0.62 - QVector3D::dotProduct(normal, light), 0.0, 0.6);
    const QVector3D right = face.Right / 2;
    const QVector3D down = face.Down / 2;
    // Half the normal leads from the middle of the block to the middle of the face.
    const QVector3D centre = block.Centre + QVector3D::crossProduct(face.Right, down);

    painter.save();
    // Leaving out z makes the projection. The `true` combines this with the group's position and
    // scale instead of replacing them.
    painter.setTransform({right.x(), right.y(), down.x(), down.y(), centre.x(), centre.y()}, true);
    PaintGem(painter, block.Colour);
    painter.fillRect(QRectF(-1, -1, 2, 2), WithAlpha(kInk, shade));
    painter.restore();
}

}  // namespace

void PaintBlockGroup(QPainter& painter, const TBlockGroup& group) {
    QMatrix4x4 pose;
    // A rotation acts before those set earlier, so a block turns by its yaw first, then by its
    // pitch and last by its roll.
    pose.rotate(group.Roll, 0, 0, 1);
    pose.rotate(-group.Pitch, 1, 0, 0);
    pose.rotate(group.Yaw, 0, 1, 0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(group.Centre);
    painter.scale(group.BlockSize, group.BlockSize);
    for (const TBlock& block : PlaceBlocks(group.Rows, pose)) {
        for (const TFace& face : kFaces) {
            PaintFace(painter, block, {pose.mapVector(face.Right), pose.mapVector(face.Down)});
        }
    }
    painter.restore();
}

}  // namespace assets
