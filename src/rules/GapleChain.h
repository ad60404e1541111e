#pragma once

// The plain rules of a Gaple round: where a tile goes on the chain, when the round is over, and who wins.

#include "rules/GapleMatching.h"

#include <optional>

namespace rules {

inline constexpr int gapleHandSize = 7;

// Where a tile lies. In the four arm values, the first word is the half that touches the chain and the second
// is the arm.
enum class EnumGapleCard { IsUknown, IsCenter, IsTopTop, IsBotTop, IsTopBot, IsBotBot, IsSkipped };

enum class GapleEnd { Any = -1, Top, Bot };

struct GaplePlace {
    EnumGapleCard place = EnumGapleCard::IsUknown;
    int tableIdx = 0; // Counted outwards along the arm.

    bool operator==(const GaplePlace&) const = default;
};

struct GapleChain {
    // The pips open at each end; -1 until the first tile lies.
    int topValue = -1;
    int botValue = -1;
    // The tiles on each arm, which is also the arm's next slot.
    int topCount = 0;
    int botCount = 0;

    bool IsEmpty() const { return topValue < 0; }
    // Any tile opens.
    bool Accepts(int tile, GapleEnd end = GapleEnd::Any) const;
    bool AcceptsAny(std::span<const int> tiles) const;
    // The tile fits both ends, and they differ.
    bool OffersChoice(int tile) const;

    // With Any the top end is preferred, except that a double between equal ends joins the shorter arm.
    // Absent, with nothing changed, when the tile does not fit.
    std::optional<GaplePlace> Lay(int tile, GapleEnd end = GapleEnd::Any);
};

struct GapleHand {
    int sitNo = 0;
    std::vector<int> tiles;
    std::vector<int> skipped;

    // What counts against the seat at the end: the pips of its discards and of the tiles still in hand.
    int SkipValue() const;
    // Passes by giving up the lowest tile, and returns it; -1 with an empty hand.
    int Discard();
};

struct GapleEnding {
    bool deadEnd = false;
    int finisher = 0; // The seat that laid all its tiles, or 0.

    bool operator==(const GapleEnding&) const = default;
};

// Absent while the round goes on.
std::optional<GapleEnding> GapleEndingOf(std::span<const GapleHand> hands, const GapleChain& chain);

// The finisher, or else all the seats with the lowest skip value.
std::vector<int> GapleWinners(std::span<const GapleHand> hands, const GapleEnding& ending);

} // namespace rules
