#pragma once

// The messages of a Gaple round as plain records. Each reader throws protocol::MalformedMessage for a value
// that is missing or of another type, and for a seat, face or slot that the table does not have.

#include "app/model/TableRecords.h"
#include "protocol/Message.h"

#include <array>
#include <optional>

namespace games::gaple {

inline constexpr std::array sitAvailable{1, 3, 5, 7};

// The number that a seat shows: 1 to 4.
constexpr int GapleSit(int sitNo) {
    return (sitNo + 1) / 2;
}

// The next value as one of the four seats.
int ReadSeat(protocol::MessageReader& reader);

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
    app::GapleCardData tile;
    std::optional<PassPayment> payment;
};

struct Pot {
    // Each seat's `endValue` is what it pays.
    std::vector<app::ChipData> payments;
    double afterFee = 0;
    double paid = 0;
};

struct Stop {
    bool deadEnd = false;
    std::vector<int> markedSits;
    // 0 when the sign names nobody.
    int namedSit = 0;
    std::vector<app::GapleCardData> leftOver;
};

struct Stakes {
    double roomStake = 0;
    std::vector<app::GapleStakeData> winners;
    std::vector<app::GapleStakeData> losers;
};

// Pairs of seat and face, as in "add" and "open".
std::vector<app::GapleCardData> ReadTiles(const protocol::Message& message, int start = 0);
Turn ReadTurn(const protocol::Message& message);
Move ReadMove(const protocol::Message& message);
Pot ReadPot(const protocol::Message& message);
Stop ReadStop(const protocol::Message& message);
std::vector<app::WinData> ReadWinPot(const protocol::Message& message);
Stakes ReadStakes(const protocol::Message& message);

// The texts of "ini": the moves so far in their order, and a seat's faces.
std::vector<app::GapleCardData> ParseMoves(const QString& text);
std::vector<int> ParseFaces(const QString& text);

} // namespace games::gaple
