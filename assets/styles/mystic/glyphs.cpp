/*
 * Looks up a sign by number and turns its lines and rings into one path, which callers scale,
 * place and stroke.
 */
#include "assets/styles/mystic/glyphs.h"

#include <vector>

#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

struct TGlyph {
    std::vector<QPolygonF> Lines;
    std::vector<double> Rings{};  // Radii around the middle.
};

}  // namespace

// There are eleven signs and the number wraps: 11 gives the first again and 40 gives number 7. A
// negative one is cast to a large unsigned value, so it also finds a sign, but not the one counted
// back from the end.
QPainterPath Glyph(int number) {
    // clang-format off
    const std::vector<TGlyph> glyphs{
        {{{{-1, -0.2}, {-0.35, -0.75}, {0.35, -0.2}, {1, -0.75}}, {{-1, 0.75}, {-0.35, 0.2}, {0.35, 0.75}, {1, 0.2}}}},
        {{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}}},
        {{{{-0.85, 0.85}, {-0.85, -0.85}, {0.85, -0.85}, {0.85, 0.85}, {0, 0.85}, {0, 0}}}},
        {{{{-0.9, 0.9}, {-0.8, -0.1}, {-0.1, -0.8}, {0.9, -0.9}, {0.8, 0.1}, {0.1, 0.8}, {-0.9, 0.9}, {0.1, -0.1}}}},
        {{{{-0.8, -0.9}, {0.8, -0.9}, {-0.8, 0.9}, {0.8, 0.9}, {-0.8, -0.9}}}},
        {{{{0, -0.95}, {1, 0.75}, {-1, 0.75}, {0, -0.95}}}},
        {{}, {0.95, 0.08}},
        {{{{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}}},
        {{{{-1, 0}, {-0.45, -0.6}, {0.45, -0.6}, {1, 0}, {0.45, 0.6}, {-0.45, 0.6}, {-1, 0}}}, {0.12}},
        {{{{-1, 0.8}, {-1, 0.1}, {-0.4, 0.1}, {-0.4, -0.7}, {0.4, -0.7}, {0.4, 0.1}, {1, 0.1}, {1, 0.8}, {-1, 0.8}}}},
        {{{{-1, -1}, {-0.4, -0.4}}, {{1, -1}, {0.4, -0.4}}, {{-1, 1}, {-0.4, 0.4}}, {{1, 1}, {0.4, 0.4}}}, {0.5}}};
    // clang-format on

    const TGlyph& glyph = glyphs[static_cast<size_t>(number) % glyphs.size()];
    // addPolygon does not close a line by itself, so closed signs repeat their first point at the
    // end of the list.
    QPainterPath path;
    for (const QPolygonF& line : glyph.Lines) {
        path.addPolygon(line);
    }
    for (const double radius : glyph.Rings) {
        path.addPath(Disc({}, radius));
    }
    return path;
}

}  // namespace assets
