#pragma once

// Where the tiles of a Gaple chain lie. The top arm runs right, turns up and comes back; the bottom arm does
// the same the other way round. Doubles lie crosswise, and a chain that outgrows the felt is drawn smaller.

#include <QPointF>

#include <vector>

namespace games {

// In pixels from the first tile, with y up.
struct ChainSlot {
    QPointF centre;
    // Towards the half that lies further along the arm; on the first tile, towards the top arm. A double's
    // points across the chain.
    QPointF outwards;

    bool operator==(const ChainSlot&) const = default;
};

// Which tiles are doubles is all that the layout depends on. The arms are listed from the centre outwards.
struct ChainShape {
    bool centreIsDouble = false;
    std::vector<bool> top;
    std::vector<bool> bot;
};

struct ChainLayout {
    static constexpr double FullTileWidth = 40;
    // What the chain may cover: a stadium with these half sizes, less the strips above and below the limit.
    static constexpr double HalfStraight = 245;
    static constexpr double Radius = 156;
    static constexpr double HalfHeight = 128;

    static ChainLayout Of(const ChainShape& shape);

    double tileWidth = FullTileWidth;
    ChainSlot centre;
    // One more than the arm has tiles: the last is where a next tile would go, unless that is a double.
    std::vector<ChainSlot> top;
    std::vector<ChainSlot> bot;
};

} // namespace games
