#pragma once

#include <initializer_list>
#include <utility>

#include <QBrush>
#include <QPainterPath>
#include <QPolygonF>

// Shapes and brushes for TRelief::Add.
namespace assets {

QRectF Grown(const QRectF& rect, double by);

QPainterPath Box(const QRectF& rect, double cornerRadius = 0);
QPainterPath Disc(QPointF centre, double radius);
QPainterPath Polygon(const QPolygonF& corners);

// A slice of a disc around the origin, clockwise from the top.
QPainterPath Wedge(double radius, double degrees);

// A band of the given width along a path or through points, with round ends.
QPainterPath Stroke(const QPainterPath& path, double width);
QPainterPath Line(const QPolygonF& points, double width);

// A band from `from` to `to` units outside the rectangle.
QPainterPath Frame(const QRectF& rect, double from, double to, double cornerRadius = 0);

// One line of bold text whose capitals are `height` tall, centred on the point.
QPainterPath Lettering(const QString& text, const QString& family, QPointF centre, double height);

// Through evenly spaced 0xRRGGBB colours.
QBrush Gradient(QPointF from, QPointF to, std::initializer_list<QRgb> colours);

}  // namespace assets
