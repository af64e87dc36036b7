#pragma once

#include <QColor>

// The colours of drawings/parts.svg, for what is painted by code.
namespace assets {

constexpr QColor kInk(0x1b, 0x12, 0x33);
constexpr QColor kRed(0xf0, 0x38, 0x2f);
constexpr QColor kOrange(0xff, 0x94, 0x20);
constexpr QColor kGold(0xff, 0xcc, 0x33);
constexpr QColor kGreen(0x5e, 0xd0, 0x33);
constexpr QColor kCyan(0x3f, 0xcd, 0xf7);
constexpr QColor kBlue(0x35, 0x73, 0xf5);
constexpr QColor kViolet(0xb0, 0x4d, 0xf0);
constexpr QColor kIron(0x6a, 0x6f, 0x96);

inline QColor WithAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

}  // namespace assets
