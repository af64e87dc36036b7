/*
 * Composes outlines from Qt's path primitives, ready to be filled. Lines and bands become outlines
 * too, either through Stroke or by putting one box inside another.
 */
#include "assets/styles/relief/shapes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QTransform>

namespace assets {

QRectF Grown(const QRectF& rect, double by) {
    return rect.adjusted(-by, -by, by, by);
}

QPainterPath Box(const QRectF& rect, double cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Polygon(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath Wedge(double radius, double degrees) {
    QPainterPath path;
    // The path starts at the origin, so arcTo first draws the straight side up to the arc. Qt
    // counts angles anticlockwise from the right: 90 is the top and a negative sweep runs
    // clockwise.
    path.arcTo(Grown({}, radius), 90, -degrees);
    path.closeSubpath();
    return path;
}

QPainterPath Stroke(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The outline is made in drawing units and enlarged afterwards, so its curves need a tight
    // tolerance.
    stroker.setCurveThreshold(0.02);
    return stroker.createStroke(path);
}

QPainterPath Line(const QPolygonF& points, double width) {
    QPainterPath path;
    path.addPolygon(points);
    return Stroke(path, width);
}

QPainterPath Frame(const QRectF& rect, double from, double to, double cornerRadius) {
    QPainterPath path = Box(Grown(rect, to), cornerRadius);
    // Under the default odd-even fill the inner box becomes a hole. A corner radius of 8 with a
    // band from 1 to 3 gives 6 inside.
    path.addPath(Box(Grown(rect, from), std::max(cornerRadius - (to - from), 0.0)));
    return path;
}

QPainterPath Lettering(const QString& text, const QString& family, QPointF centre, double height) {
    constexpr int kOutlineSize = 200;
    QFont font(family);
    font.setPixelSize(kOutlineSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);

    QPainterPath path;
    path.addText(0, 0, font, text);
    const double scale = height / QFontMetricsF(font).capHeight();
    // The baseline ends up half of `height` below the centre, as y runs downwards, which centres
    // the capitals; descenders hang lower.
    return QTransform::fromScale(scale, scale)
        .map(path.translated(-path.boundingRect().center().x(), 0))
        .translated(centre.x(), centre.y() + height / 2);
}

QBrush Gradient(QPointF from, QPointF to, std::initializer_list<QRgb> colours) {
    QLinearGradient gradient(from, to);
    double stop = 0;
    for (const QRgb colour : colours) {
        // Needs at least two colours, as one would divide 0 by 0. Three land at 0, 0.5 and 1.
        gradient.setColorAt(stop++ / static_cast<double>(colours.size() - 1), QColor(colour));
    }
    return gradient;
}

}  // namespace assets
