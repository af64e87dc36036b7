#include "assets/styles/digital/trace_router.h"

#include <array>

#include <QTransform>

#include "assets/styles/stage.h"

namespace assets {
namespace {

constexpr std::array<QPoint, 8> kSteps{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// In grid points. A stub leaves a pin; any other trace has a via at both ends.
constexpr int kShortestStub = 3;
constexpr int kShortestTrace = 8;

QPoint Step(int heading) {
    return kSteps.at(static_cast<size_t>(heading) % kSteps.size());
}

QPoint NodeAt(QPointF point) {
    return (point / TTraceRouter::kPitch).toPoint();
}

}  // namespace

TTraceRouter::TTraceRouter() : Taken_((kWindow.size() / kPitch).toSize() + QSize(1, 1)) {}

void TTraceRouter::KeepOut(const QRectF& area) {
    ForEachPixel(Taken_.Size(), [&](int x, int y) {
        if (area.contains(QPointF(x, y) * kPitch)) {
            Taken_(x, y) = 1;
        }
    });
}

QPolygonF TTraceRouter::Route(QPointF start, int heading, int steps) {
    QPolygon nodes{NodeAt(start)};
    const int course = heading;
    while (nodes.size() <= steps) {
        const QPoint here = nodes.back();
        // A trace bends by an eighth at a time, away from its course by no more than a quarter.
        const int side = Dice_.Chance(0.5F) ? 1 : -1;
        const bool restless = nodes.size() > 2 && Dice_.Chance(heading % 2 == 0 ? 0.03F : 0.2F);
        const std::array turns = restless ? std::array{side, -side, 0} : std::array{0, side, -side};
        const auto* const turn = std::ranges::find_if(turns, [&](int by) {
            return std::abs(heading + by - course) <= 2 && CanStep(here, heading + by);
        });
        if (turn == turns.end()) {
            break;
        }
        heading += *turn;
        nodes << here + Step(heading);
    }
    if (nodes.size() < (IsTaken(nodes.front()) ? kShortestStub : kShortestTrace)) {
        return {};
    }
    for (const QPoint node : nodes) {
        Taken_(node.x(), node.y()) = 1;
    }
    return QTransform::fromScale(kPitch, kPitch).map(QPolygonF(nodes));
}

bool TTraceRouter::IsFree(QPointF point) const {
    return !IsTaken(NodeAt(point));
}

bool TTraceRouter::IsTaken(QPoint node) const {
    return !QRect({}, Taken_.Size()).contains(node) || Taken_(node.x(), node.y()) != 0;
}

// A slanting step must not slip between two taken points, which may be joined.
bool TTraceRouter::CanStep(QPoint from, int heading) const {
    const QPoint to = from + Step(heading);
    const bool slants = heading % 2 != 0;
    return !IsTaken(to) && !(slants && IsTaken({to.x(), from.y()}) && IsTaken({from.x(), to.y()}));
}

}  // namespace assets
