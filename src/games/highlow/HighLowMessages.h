#pragma once

// The round messages of a High-Low table as plain records. Each reader throws MalformedMessage for a value
// that is missing or of another type, for a place that is no seat, a face that is no tile, an option that
// does not exist or an amount out of range, so that nothing of such a message is drawn.

#include "app/model/TableRecords.h"
#include "games/table/Games.h"
#include "rules/HighLow.h"
#include "table/objects/seats/Player.h"

namespace games::highlow {

// The house is place 0, the seats 1 to 7, and those who watch stand at 8 and above.
inline constexpr int HousePlace = 0;
inline constexpr int LastSeat = 7;

constexpr bool IsSeat(int place) {
    return place > HousePlace && place <= LastSeat;
}

// One player's option at a turn.
struct HighLowData {
    int sitNo = -1;
    int tableId = 0;
    QString conId;
    int betSelected = 0;
    double valSelected = 0;
    double finalBet = 0;
    double inHand = 0;
    bool allin = false;
};

struct Blinds {
    double totalBefore = 0;
    std::vector<ChipData> payments;
    double totalAfter = 0;
};

struct Turn {
    int sitNo = 0;
    QString conId;
    double inHand = 0;
    double milliseconds = 0;
    int faceIdx = 0;
    int tileValue = 0;
    // Offered, in the panel's order; `values` has one entry for each option, offered or not.
    std::vector<int> bets;
    std::vector<double> values;
};

struct Pass {
    int sitNo = 0;
    QString conId;
    double amount = 0;
    double inHand = 0;
    double totalBefore = 0;
    double totalAfter = 0;
    // 0 when the tiles are folded.
    int nextSit = 0;
};

struct Open {
    HighLowData data;
    double inHandAfter = 0;
    double amount = 0;
    double totalBefore = 0;
    double totalAfter = 0;
    bool won = false;
    bool exterminator = false;
    bool insurance = false;
    int firstFace = 0;
    int secondFace = 0;
    int pairValue = 0;
};

struct Split {
    int sitNo = 0;
    QString conId;
    double inHand = 0;
    double share = 0;
};

// A seat's or a guest's record of the table's state.
struct Present {
    int place = 0;
    int tableId = 0;
    Occupant occupant;
    // What lies on the seat's spot.
    double stake = 0;
};

struct TableState {
    int dllVersion = 0;
    int tableId = 0;
    double chips = 0;
    double pot = 0;
    std::vector<Present> present;
};

// The table's places are checked against the scene by the caller.
TableState ReadTableState(const Message& m);
Blinds ReadBlinds(const Message& m);
Turn ReadTurn(const Message& m);
HighLowData ReadBet(const Message& m);
Pass ReadPass(const Message& m);
Open ReadOpen(const Message& m);
Split ReadSplit(const Message& m);

// The fan of `count` options about a seat: the turn of each, in degrees, in the order offered. Eight, which
// the rules never offer, stand all round the wheel.
std::vector<int> FanAngles(int count);
// Where an option rests on the wheel.
int RestAngle(int option);

} // namespace games::highlow
