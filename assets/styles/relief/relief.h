#pragma once

#include <functional>
#include <string_view>

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "assets/styles/relief/finish.h"
#include "assets/styles/relief/grid.h"

namespace assets {

// One point of a relief.
struct TTexel {
    TColour Colour;
    TColour Glow;
    TSheen Sheen;
    float Height = 0;
    float Cover = 0;
};

// A picture with depth, built up from flat shapes and then lit (see lighting.h). It is drawn in
// units of the large window's pixels, whatever size it comes out in.
class TRelief {
public:
    // `zoom` is pixels per unit. Each pixel is the average of `samples` by `samples` texels.
    TRelief(QSize pixels, float zoom, int samples);

    // Adds what `draw` paints inside `bounds`.
    void Add(const QRectF& bounds, const std::function<void(QPainter&)>& draw,
             const TFinish& finish);

    // `finish` is in the words of ParseFinish.
    void Add(const QPainterPath& shape, const QBrush& brush, std::string_view finish);

    // Lets `change` rework each texel inside `bounds`, given its position.
    void Rework(const QRectF& bounds, const std::function<void(TTexel&, float x, float y)>& change);

    // Runs `draw` with all its coordinates moved, turned or scaled by `placement`.
    void Placed(const QTransform& placement, const std::function<void()>& draw);

    const TGrid<TTexel>& Texels() const { return Texels_; }
    int Samples() const { return Samples_; }
    float TexelsPerUnit() const { return TexelsPerUnit_; }

private:
    struct TStamp;

    // Texels per unit under the current placement.
    float Magnification() const;
    QRect TexelBounds(const QRectF& bounds, float margin) const;
    float HighestUnder(const TStamp& stamp) const;
    TGrid<float> Profile(const TStamp& stamp, const TFinish& finish) const;
    void Press(const TStamp& stamp, const TFinish& finish);

    TGrid<TTexel> Texels_;
    int Samples_;
    float TexelsPerUnit_;
    QTransform ToTexels_;
};

// A placement for TRelief::Placed. Degrees turn clockwise.
QTransform At(QPointF position, double scale = 1, double degrees = 0);

}  // namespace assets
