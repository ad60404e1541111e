#pragma once

// The messages of a Baccarat table as plain records. Each reader throws MalformedMessage for a value that is
// missing or of another type, and for a place, tile or amount out of range. An area number that names no area
// is logged and its entry skipped, so the rest of the message still shows.

#include "app/model/BoardBets.h"
#include "games/table/Games.h"
#include "table/objects/seats/Player.h"

namespace games::baccarat {

inline constexpr int HousePlace = 0;
inline constexpr int FirstGuestPlace = 8;
inline constexpr int LastGuestPlace = 44;

constexpr bool IsGuestPlace(int place) {
    return place >= FirstGuestPlace;
}

struct TableState {
    int dllVersion = 0;
    int tableId = 0;
    double inHand = 0;
    double chips = 0;
    int dealerSit = 0;
    // What the house holds.
    double bank = 0;
};

// One bet, or one payout of a winning one.
struct BaccaratData {
    EnumBaccaratBet enumBaccaratBet = EnumBaccaratBet::betNone;
    int sitNo = -1;
    int tableId = 0;
    QString conId;
    double betValue = 0;
    double winValue = 0;
    double playerInHand = 0;
};

struct BetAnswer {
    bool accepted = false;
    BaccaratData bet;
};

struct Opening {
    bool hasBets = false;
    std::array<int, 2> player{};
    std::array<int, 2> banker{};
    int playerValue = 0;
    int bankerValue = 0;
    // 1 the player side, 2 the banker side, 0 neither; below 0 nothing is said.
    int winStat = 0;
    std::vector<EnumBaccaratBet> listWin;
};

struct Collection {
    int dealerSit = 0;
    double dealerInHand = 0;
    double total = 0;
    std::vector<EnumBaccaratBet> listLose;
};

struct Payouts {
    bool any = false;
    int dealerSit = 0;
    double dealerInHand = 0;
    double total = 0;
    std::vector<BaccaratData> records;
};

// Also checks that the place is one of the table's.
TableState ReadTableState(const Message& message);
BetAnswer ReadBet(const Message& message);
std::array<int, 2> ReadFirstTiles(const Message& message);
Opening ReadOpen(const Message& message);
Collection ReadLose(const Message& message);
Payouts ReadWin(const Message& message);

} // namespace games::baccarat
