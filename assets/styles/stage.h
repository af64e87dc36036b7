#pragma once

#include <array>
#include <optional>

#include <QRectF>

#include "core/tables/style_layout.h"

namespace assets {

// Every picture is drawn in units of the large window's pixels.
constexpr QRectF kWindow(0, 0, 800, 600);
constexpr double kCell = 24;

// What the game will put on one side of a background.
struct TStageSide {
    QRectF Well;
    QRectF Score;  // The value label with its caption.
    QRectF Ticker;
    double Inwards = 0;             // 1 where the middle of the window lies to the right, else -1.
    std::optional<QPointF> Muzzle;  // Where the middle of the bull's head crosses into the well.
};

// A style's layout in drawing units.
struct TStage {
    std::array<TStageSide, 2> Sides;
    QRectF StyleTicker;
    double Axis = 0;  // Halfway between the wells.
};

// Pixels per drawing unit.
float WindowZoom(core::TWindowSize size);

QRectF InUnits(const platform::TRect& pixels, core::TWindowSize size);

TStage MakeStage(core::TStyleId style, core::TWindowSize size);

// The part of the bull's head that hangs into the well, around TStageSide::Muzzle.
constexpr QRectF kMuzzle(-21, 0, 42, 22);

}  // namespace assets
