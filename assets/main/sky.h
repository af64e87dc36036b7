#pragma once

#include <QImage>

namespace assets {

// A clouded night, fiery on the left and icy on the right, with rays bursting from `flash`.
// `reach` is about how many pixels their light carries.
QImage PaintSky(QSize size, QPointF flash, double reach);

// A value from 0 to 1 that depends on nothing but its arguments, and on them without pattern.
double Scatter(int item, int aspect);

// Scatter, blended smoothly between whole coordinates.
double SmoothScatter(double x, double y);

}  // namespace assets
