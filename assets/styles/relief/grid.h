#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <QSize>

namespace assets {

// A rectangle of values, one for each pixel.
template <typename T>
class TGrid {
public:
    explicit TGrid(QSize size)
        : Size_(size), Values_(static_cast<size_t>(size.width()) * size.height()) {}

    QSize Size() const { return Size_; }
    int Width() const { return Size_.width(); }
    int Height() const { return Size_.height(); }

    T& operator()(int x, int y) { return Values_[y * Width() + x]; }
    const T& operator()(int x, int y) const { return Values_[y * Width() + x]; }

    // As if the edge went on for ever.
    const T& Clamped(int x, int y) const {
        return (*this)(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
    }

private:
    QSize Size_;
    std::vector<T> Values_;
};

// Calls `visit(x, y)` row by row.
template <typename Visit>
void ForEachPixel(QSize size, Visit visit) {
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            visit(x, y);
        }
    }
}

template <typename Value>
auto MakeGrid(QSize size, Value value) {
    TGrid<decltype(value(0, 0))> grid(size);
    ForEachPixel(size, [&](int x, int y) { grid(x, y) = value(x, y); });
    return grid;
}

// Averages along the rows and transposes, so that two calls soften both ways.
template <typename T>
TGrid<T> AveragedAndTransposed(const TGrid<T>& grid, int reach) {
    TGrid<T> result(grid.Size().transposed());
    const float weight = 1.0F / static_cast<float>(2 * reach + 1);
    for (int y = 0; y < grid.Height(); ++y) {
        T sum{};
        for (int x = -reach; x <= reach; ++x) {
            sum += grid.Clamped(x, y);
        }
        for (int x = 0; x < grid.Width(); ++x) {
            result(y, x) = sum * weight;
            sum += grid.Clamped(x + reach + 1, y) - grid.Clamped(x - reach, y);
        }
    }
    return result;
}

// Spreads every value over about `radius` pixels.
template <typename T>
TGrid<T> Softened(TGrid<T> grid, float radius) {
    const int spread = static_cast<int>(std::lround(radius));
    for (const int reach : {spread / 2, spread - spread / 2}) {
        if (reach > 0) {
            grid = AveragedAndTransposed(AveragedAndTransposed(grid, reach), reach);
        }
    }
    return grid;
}

// How many pixels deep each pixel lies inside a shape, given how much of it the shape covers.
TGrid<float> DepthInside(const TGrid<float>& cover);

}  // namespace assets
