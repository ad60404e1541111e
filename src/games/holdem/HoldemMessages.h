#pragma once

// The messages of a Hold'em table as plain records. Each reader throws MalformedMessage for a value that is
// missing or of another type, and for a seat, pot, card or amount out of range.

#include "games/table/SeatRing.h"
#include "rules/TexasHand.h"
#include "table/objects/betting/PanelBet.h"

#include <array>

namespace games::holdem {

inline constexpr int HighestSeat = 9;
// The table's pots: one for each of the first two betting rounds, and one for the last two.
inline constexpr int PotCount = 3;
inline constexpr std::size_t BoardSize = 5;

struct StateSeat {
    // Any number: one that is no seat seats nobody.
    int sitNo = 0;
    int tableId = 0;
    Occupant occupant;
    double bet = 0;
    bool holdsCards = false;
};

struct TableState {
    int dllVersion = 0;
    int dealerImage = 0;
    int tableId = 0;
    double chips = 0;
    rules::Cards board;
    std::array<double, PotCount> pots{};
    std::vector<StateSeat> seats;
};

// A member who left the room.
struct Exit {
    int sitNo = 0;
    int tableId = 0;
    QString conId;
};

struct Deal {
    double blind = 0;
    // In the order of the deal, each with its two cards: the receiver's own, and two that are none of the
    // deck for everybody else.
    std::vector<rules::TexasPlayer> players;
};

struct Turn {
    int sitNo = 0;
    QString conId;
    BetOffer offer;
};

// A call, raise, all-in, check or fold.
struct Action {
    int sitNo = 0;
    QString conId;
    double inHand = 0;
    double amount = 0;
};

struct RoundStack {
    int round = 0;
    std::vector<double> values;
    double total = 0;
};

struct Showdown {
    rules::Cards board;
    std::vector<rules::TexasPlayer> players;
};

struct Win {
    WinData data;
    bool returned = false;
};

TableState ReadTableState(const Message& message);
Exit ReadExit(const Message& message);
Deal ReadDeal(const SeatRing& seats, const Message& message);
Turn ReadTurn(const SeatRing& seats, const Message& message);
// A call, raise, all-in, check or fold, with the stack after it and the amount where its declaration has
// them.
Action ReadAction(const SeatRing& seats, const protocol::MessageSpec& spec, const Message& message);
rules::Cards ReadBoardCards(const Message& message);
RoundStack ReadRoundStack(const Message& message);
int ReadSpread(const Message& message);
Showdown ReadShowdown(const SeatRing& seats, const Message& message);
Win ReadWin(const SeatRing& seats, const Message& message);
std::vector<WinData> ReadSplit(const SeatRing& seats, const Message& message);

} // namespace games::holdem
