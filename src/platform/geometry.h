/*
 * Integer points, sizes and rectangles as plain values that can be computed at compile time.
 * Rectangles are half-open, so widths are simple differences and neighbours share an edge without
 * sharing a pixel. Code that clips relies on IntersectRect giving all zeros when nothing is left.
 */
#pragma once

#include <algorithm>

namespace platform {

struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
};

struct TSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(TSize, TSize) = default;
};

// Right and Bottom lie just outside the rectangle.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    // Also false for a rectangle whose edges are in reverse order.
    constexpr bool HasArea() const { return Left < Right && Top < Bottom; }
    constexpr TRect Offset(TPoint by) const {
        return {Left + by.X, Top + by.Y, Right + by.X, Bottom + by.Y};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

// MakeBounds(2, 3, 4, 5) is {2, 3, 6, 8}: the last pixel column is 5, the last row 7.
constexpr TRect MakeBounds(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

constexpr TRect MakeBounds(TPoint origin, TSize size) {
    return MakeBounds(origin.X, origin.Y, size.Width, size.Height);
}

constexpr TSize RectSize(const TRect& rect) {
    return {rect.Width(), rect.Height()};
}

// True only when all four coordinates are 0; see also TRect::HasArea.
constexpr bool IsEmptyRect(const TRect& rect) {
    return rect == TRect{};
}

// A rectangle without area still counts with its coordinates: {0, 0, 0, 0} and {10, 10, 20, 20}
// give {0, 0, 20, 20}.
constexpr TRect UnionRectBounds(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The empty rectangle when the two have no pixel in common.
constexpr TRect IntersectRect(const TRect& a, const TRect& b) {
    const TRect common{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                       std::min(a.Bottom, b.Bottom)};
    // For {0, 0, 4, 4} and {6, 0, 9, 4}, `common` runs from 6 back to 4. Returning zeros keeps
    // such a negative width from callers.
    return common.HasArea() ? common : TRect{};
}

}  // namespace platform
