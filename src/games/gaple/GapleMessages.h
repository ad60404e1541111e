#pragma once

// The messages of a Gaple table as plain records. Each reader throws MalformedMessage for a value
// that is missing or of another type, and for a seat, face, slot or amount out of range.

#include "app/model/TableRecords.h"
#include "games/table/Games.h"
#include "games/table/SeatRecords.h"
#include "table/objects/seats/Player.h"

#include <array>
#include <optional>

namespace games::gaple {

inline constexpr std::array sitAvailable{1, 3, 5, 7};

// The number that a seat shows: 1 to 4. A seat the room names is read whatever its number, so the sum is
// taken wide enough for any.
constexpr int GapleSit(int sitNo) {
    return static_cast<int>((static_cast<long long>(sitNo) + 1) / 2);
}

// A seat of the table's state, with the faces of its hand.
struct SeatState {
    SeatRecord seat;
    std::vector<int> faces;
};

struct TableState {
    int dllVersion = 0;
    int tableId = 0;
    std::vector<PlayerData> members;
    // In the order in which they were made.
    std::vector<GapleCardData> moves;
    double pot = 0;
    std::vector<SeatState> seats;
};

struct Turn {
    int sitNo = 0;
    QString conId;
    bool playerIsStand = false;
    int topIndex = 0;
    int topValue = -1;
    int botIndex = 0;
    int botValue = -1;
    bool isFirst = false;
    double milliseconds = 0;
};

struct PassPayment {
    double value = 0;
    double inHand = 0;
    int toSit = 0;
    double toInHand = 0;
};

// A tile that was laid or skipped.
struct Move {
    QString conId;
    GapleCardData tile;
    std::optional<PassPayment> payment;
};

struct Pot {
    // Each seat's `endValue` is what it pays.
    std::vector<ChipData> payments;
    double afterFee = 0;
    double paid = 0;
};

struct Stop {
    bool deadEnd = false;
    std::vector<int> markedSits;
    // 0 when the sign names nobody.
    int namedSit = 0;
    std::vector<GapleCardData> leftOver;
};

struct Stakes {
    double roomStake = 0;
    std::vector<GapleStakeData> winners;
    std::vector<GapleStakeData> losers;
};

// What each winner takes from each loser: `[loser][winner]`. Tied winners share every loser's payment, each
// in the proportion of what the room paid it, so that a winner's parts add up to exactly its own amount.
std::vector<std::vector<double>> StakeParts(const Stakes& stakes);

TableState ReadTableState(const SeatRing& seats, const Message& message);
// Pairs of seat and face, as in "add" and "open".
std::vector<GapleCardData> ReadTiles(const Message& message);
Turn ReadTurn(const Message& message);
Move ReadMove(const Message& message);
Pot ReadPot(const Message& message);
Stop ReadStop(const Message& message);
std::vector<WinData> ReadWinPot(const Message& message);
Stakes ReadStakes(const Message& message);

} // namespace games::gaple
