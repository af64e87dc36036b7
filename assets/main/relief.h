#pragma once

#include <QImage>

// Gives flat shapes depth. The light falls from the upper left, as on every picture of the game.
namespace assets {

// The shape with its edges chiselled, `width` pixels wide.
QImage Bevelled(const QImage& shape, double width);

// A shape of one colour that reaches `width` pixels further on every side.
QImage Grown(const QImage& shape, double width, const QColor& colour);

// The shape over a rim of the icons' ink.
QImage Outlined(const QImage& shape, double width);

}  // namespace assets
