#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include <QPolygonF>

#include "assets/styles/relief/figure_folder.h"
#include "assets/styles/relief/lighting.h"
#include "assets/styles/stage.h"
#include "core/tables/style_facts.h"

namespace assets {

// What a style paints on and with.
struct TEasel {
    TRelief& Relief;
    TFigureFolder& Figures;

    void Add(const QPainterPath& shape, const QBrush& brush, std::string_view finish) const {
        Relief.Add(shape, brush, finish);
    }

    void Draw(const std::string& figure, const QTransform& placement = {}) const {
        Figures.Draw(Relief, figure, placement);
    }
};

// A piece in its first rotation, around the middle of its anchor cell.
struct TPieceModel {
    core::TUnitColour Colour;
    QRgb Hue;
    QPolygonF Cells;  // Their middles.
};

// A brush for TEasel::Add with its finish.
struct TCoat {
    QRgb Colour;
    std::string_view Finish;
};

// The materials of a tracker's box.
struct TTrackerLook {
    TCoat Plate;
    TCoat Rim;
    TCoat Plaque;
};

// How a style's explosions and acid look.
struct TEffectsLook {
    std::array<QRgb, 6> Fire;  // From the coolest colour to the hottest.
    int Spikes = 0;            // Of the blast; none for a fireball.
    int Mosaic = 1;            // The width of the dots that the effects are shown in, in pixels.
};

// All that makes a style's pictures its own. Its folder of figures also holds garbage.svg,
// ball.svg and mine.svg (a cell each, around its middle), decease.svg (from the top left corner of
// kDeceaseSize) and, where the layout has bull heads, bull.svg.
struct TStyleArt {
    std::string_view Folder;
    std::array<QRgb, std::tuple_size_v<core::TUnitColours>> UnitHues;  // By core::TUnitColour.

    TLighting (*PaintBackground)(const TEasel& easel, const TStage& stage);

    // In a style without joined cells, a model has one cell, which serves for all.
    void (*PaintPiece)(const TEasel& easel, const TPieceModel& piece);

    // `count` runs down from kBombFrames - 1 to 0.
    void (*PaintBomb)(const TEasel& easel, int count);

    TEffectsLook Effects;
    TTrackerLook Tracker;

    // For a mini-board: '#' is white, 'x' the explosion's hue and '.' black.
    std::array<std::string_view, 9> SmallDecease;

    QRgb Hue(core::TUnitColour colour) const { return UnitHues.at(static_cast<size_t>(colour)); }
};

constexpr QSizeF kDeceaseSize(240, 160);
constexpr int kBombFrames = 10;

TStyleArt MysticArt();
TStyleArt EatMeArt();
TStyleArt ClassicArt();
TStyleArt DigitalArt();

}  // namespace assets
