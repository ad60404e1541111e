#include "games/gaple/ChainLayout.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {

constexpr double SmallestTileWidth = 18;
constexpr double ShrinkStep = 2;
// How far from the centre the first stretch of an arm may reach, in pixels.
constexpr double FirstStretch = 350;

QPointF TurnedLeft(QPointF direction) {
    return {-direction.y(), direction.x()};
}

// Walks the top arm, in tile widths. A tile covers two squares; `open` is the middle of the one that the next
// tile must touch, or of a double.
class ArmWalker {
public:
    ArmWalker(bool centreIsDouble, double reach)
        : open(centreIsDouble ? 0 : 0.5, 0), afterDouble(centreIsDouble), reach(reach) {}

    ChainSlot Next(bool isDouble) {
        // A double never takes a bend: the tile before it has left room for it.
        const ChainSlot slot = isDouble ? LayCrosswise() : LayPlain();
        afterDouble = isDouble;
        return slot;
    }

private:
    ChainSlot LayCrosswise() {
        open += heading;
        return {open, TurnedLeft(heading)};
    }

    ChainSlot LayPlain() {
        constexpr double tileAndDouble = 3.5;
        // Lanes any closer would let their doubles touch.
        constexpr double leastLaneDistance = 2.5;
        QPointF near = open + heading;
        const bool rising = heading.y() > 0;
        if (rising || (heading.x() > 0 && open.x() + tileAndDouble > reach)) {
            heading = TurnedLeft(heading);
            // The tile joins the side of the open half, or a double's end, unless it must lie further out.
            if (!rising || open.y() >= leastLaneDistance)
                near = open + heading * (afterDouble ? 1.5 : 1);
        }
        open = near + heading;
        return {(near + open) / 2, heading};
    }

    QPointF open;
    QPointF heading{1, 0};
    bool afterDouble;
    double reach;
};

// `side` is 1 for the top arm and -1 for the bottom one.
std::vector<ChainSlot> LayArm(bool centreIsDouble, std::vector<bool> doubles, double tileWidth, double side) {
    ArmWalker walker(centreIsDouble, FirstStretch / tileWidth);
    doubles.push_back(false);
    std::vector<ChainSlot> arm;
    for (const bool isDouble : doubles) {
        const ChainSlot slot = walker.Next(isDouble);
        arm.push_back({slot.centre * tileWidth * side, slot.outwards * side});
    }
    return arm;
}

bool Fits(const ChainSlot& slot, double tileWidth) {
    const double x = std::abs(slot.centre.x()) + tileWidth * (slot.outwards.x() == 0 ? 0.5 : 1);
    const double y = std::abs(slot.centre.y()) + tileWidth * (slot.outwards.y() == 0 ? 0.5 : 1);
    return y <= ChainLayout::HalfHeight &&
           std::hypot(std::max(0.0, x - ChainLayout::HalfStraight), y) <= ChainLayout::Radius;
}

} // namespace

ChainLayout ChainLayout::Of(const ChainShape& shape) {
    ChainLayout layout;
    layout.centre.outwards = shape.centreIsDouble ? QPointF(0, 1) : QPointF(1, 0);
    for (;; layout.tileWidth -= ShrinkStep) {
        layout.top = LayArm(shape.centreIsDouble, shape.top, layout.tileWidth, 1);
        layout.bot = LayArm(shape.centreIsDouble, shape.bot, layout.tileWidth, -1);
        const auto fits = [&](const ChainSlot& slot) { return Fits(slot, layout.tileWidth); };
        if (layout.tileWidth <= SmallestTileWidth ||
            (std::ranges::all_of(layout.top, fits) && std::ranges::all_of(layout.bot, fits)))
            return layout;
    }
}

} // namespace games
