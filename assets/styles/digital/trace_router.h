#pragma once

#include <QPolygonF>

#include "assets/styles/relief/grid.h"
#include "assets/styles/relief/noise.h"

namespace assets {

// Lays copper traces that never touch each other, on a grid that covers the window.
class TTraceRouter {
public:
    static constexpr double kPitch = 6;

    TTraceRouter();

    void KeepOut(const QRectF& area);

    // A trace from the grid point nearest to `start`, which may lie in a kept-out area. `heading`
    // counts eighths of a turn clockwise from the right. It ends when it is blocked or has gone
    // `steps` grid points, and is empty when there is no room for one worth the name.
    QPolygonF Route(QPointF start, int heading, int steps);

    bool IsFree(QPointF point) const;

private:
    bool IsTaken(QPoint node) const;
    bool CanStep(QPoint from, int heading) const;

    TGrid<char> Taken_;
    TDice Dice_{9};
};

}  // namespace assets
