#pragma once

// The messages of a Bandar Dadu table as plain records. Each reader throws MalformedMessage for a value that
// is missing or of another type, and for a place, kind, face or amount out of range.

#include "app/model/BoardBets.h"
#include "games/table/Games.h"
#include "table/objects/seats/Player.h"

namespace games::bdadu {

// Seats 1 to 6; from 7 on, the places of those who watch.
inline constexpr int Seats = 6;
inline constexpr int LastPlace = 45;

constexpr bool IsSeatNumber(int place) {
    return place >= 1 && place <= Seats;
}

struct TableState {
    int dllVersion = 0;
    int tableId = 0;
    double ownInHand = 0;
    double ownChips = 0;
};

struct Losing {
    double total = 0;
    // Each once.
    std::vector<EnumBDaduBet> kinds;
};

struct Winning {
    double total = 0;
    // The areas won, each once, in the order first listed.
    std::vector<EnumBDaduBet> kinds;
    // In the order paid.
    std::vector<BDaduData> payouts;
};

// Lists an area unless it is listed already.
void AddOnce(std::vector<EnumBDaduBet>& kinds, EnumBDaduBet kind);
// The areas of the payouts, each once, in the order first listed.
std::vector<EnumBDaduBet> KindsOf(const std::vector<BDaduData>& payouts);

TableState ReadTableState(const Message& m);
// Of an accepted bet.
BDaduData ReadBet(const Message& m);
DiceData ReadRoll(const Message& m);
Losing ReadLosing(const Message& m);
Winning ReadWinning(const Message& m);

} // namespace games::bdadu
