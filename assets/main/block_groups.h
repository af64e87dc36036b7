#pragma once

#include <string_view>

#include <QPainter>

namespace assets {

// Joined blocks seen in space: a tumbling piece or a whole stack.
struct TBlockGroup {
    // Rows from the top, separated by '/'. A block is the first letter of red, orange, yellow,
    // green, cyan, blue, violet or iron; anything else is a gap.
    std::string_view Rows;
    QPointF Centre;
    float BlockSize = 0;
    // Degrees. A positive yaw shows the left side, a positive pitch the top, and a positive roll
    // turns clockwise.
    float Yaw = 0;
    float Pitch = 0;
    float Roll = 0;
};

void PaintBlockGroup(QPainter& painter, const TBlockGroup& group);

}  // namespace assets
