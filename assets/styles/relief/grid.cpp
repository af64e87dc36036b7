/*
 * Measures how deep pixels lie inside a shape, by an exact distance transform in two passes. Each
 * pass works along the rows and transposes, so the second handles the columns and turns the grid
 * upright again.
 */
#include "assets/styles/relief/grid.h"

namespace assets {
namespace {

// Finite, because the difference of two infinities in `crossing` would not be a number. Depth
// levels off near its root, about 3162 pixels.
constexpr float kFar = 1e7F;

// One pass of the exact distance transform: the lower envelope of the parabolas that stand on the
// squared distances of each row. The result is transposed.
TGrid<float> SpreadAlongRows(const TGrid<float>& squares) {
    TGrid<float> result(squares.Size().transposed());
    std::vector<int> vertices(squares.Width());
    std::vector<double> starts(squares.Width());
    for (int y = 0; y < squares.Height(); ++y) {
        const auto crossing = [&](int left, int right) {
            const double rise = double{squares(right, y)} - squares(left, y);
            return (rise + right * right - left * left) / (2 * (right - left));
        };
        size_t count = 0;
        for (int x = 0; x < squares.Width(); ++x) {
            // If the new parabola undercuts the last one at or before that one's start, the last
            // is lowest nowhere and goes.
            while (count > 1 && crossing(vertices[count - 1], x) <= starts[count - 1]) {
                --count;
            }
            starts[count] = count == 0 ? 0 : crossing(vertices[count - 1], x);
            vertices[count++] = x;
        }
        size_t lowest = 0;
        for (int x = 0; x < squares.Width(); ++x) {
            // `starts` rises along the envelope, so `lowest` only moves forward and a row takes
            // linear time.
            while (lowest + 1 < count && starts[lowest + 1] < x) {
                ++lowest;
            }
            const int away = x - vertices[lowest];
            result(y, x) = squares(vertices[lowest], y) + static_cast<float>(away * away);
        }
    }
    return result;
}

}  // namespace

TGrid<float> DepthInside(const TGrid<float>& cover) {
    const TGrid<float> seeds =
        MakeGrid(cover.Size(), [&](int x, int y) { return cover(x, y) < 0.5F ? 0 : kFar; });
    const TGrid<float> squares = SpreadAlongRows(SpreadAlongRows(seeds));
    return MakeGrid(cover.Size(), [&](int x, int y) {
        // The nearest outside pixel is 1 away from a fully covered edge pixel, which gives 0 +
        // 0.5; the next one in gets 1.5. Partial cover smooths the outline.
        return std::max(std::sqrt(squares(x, y)) - 1, 0.0F) + cover(x, y) / 2;
    });
}

}  // namespace assets
