#pragma once

// The made-up hands of the seven-seat table view: a shuffled order of the 28 tiles, of which each seat gets
// two of its own and the table four that every seat shares, dealt in two rounds of one own tile each and two
// of the table's. The harness and the tests deal from it.

#include "app/model/TableRecords.h"
#include "table/objects/seats/Player.h"

#include <array>

namespace devtools {

class HoldemViewDeal {
public:
    static constexpr int SeatCount = 7;
    static constexpr int Rounds = 2;

    // Plain players whose label reads "Player", and VIPs named after their seat.
    static table::Occupant PlainPlayer();
    static table::Occupant VipPlayer(int sit);

    // A fresh order of the tiles, and empty hands.
    void Reset();
    // One own tile for each seat, then two for the table, each also in every seat's hand. Rounds 0 and 1.
    std::vector<app::CardData> DealRound(int round);
    // Each seat that holds both rounds opens its two own tiles with the first two of the table's.
    std::vector<app::CardData> OpenedHands() const;

    const std::vector<int>& Hand(int sit) const { return listPlayerCards.at(std::size_t(sit)); }
    const std::vector<int>& HandSits(int sit) const { return listPlayerSits.at(std::size_t(sit)); }

private:
    void Add(std::vector<app::CardData>& dealt, int tile, int sit);

    std::vector<int> cards;
    std::array<std::vector<int>, SeatCount + 1> listPlayerCards;
    std::array<std::vector<int>, SeatCount + 1> listPlayerSits;
};

} // namespace devtools
