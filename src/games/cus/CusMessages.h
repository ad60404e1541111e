#pragma once

// The messages of a Cus table as plain records. Each reader throws MalformedMessage for a value that is
// missing or of another type, and for a seat, card or amount out of range, before anything is drawn.

#include "games/cus/CusHand.h"
#include "games/table/Games.h"
#include "table/objects/seats/Player.h"

#include <array>

namespace games::cus {

inline constexpr std::array sitAvailable{1, 2, 3, 4};

struct SeatState {
    int sitNo = 0;
    int tableId = 0;
    Occupant occupant;
    double stake = 0;
    int cardCount = 0;
};

struct TableState {
    int dllVersion = 0;
    int dealerFigure = 0;
    int tableId = 0;
    double chips = 0;
    rules::Cards tableCards;
    std::vector<SeatState> seats;
};

struct Count {
    bool counting = false;
    double seconds = 0;
    QString text;
};

struct Blinds {
    double blind = 0;
    // In the order of play; `endValue` is the blind.
    std::vector<CusPlayer> players;
};

struct Turn {
    double milliseconds = 0;
    int sitNo = 0;
    QString conId;
    bool firstRound = false;
    bool leads = false;
    rules::Cards target;
};

struct Open {
    CusPlayer winner;
    double stakeVal = 0;
    double loseCusVal = 0;
    double winCusVal = 0;
    std::vector<CusPlayer> losers;
};

struct Win {
    CusPlayer winner;
    double stake = 0;
    // Each loser's `endValue` is what its chips carry to the winner, `inHand` its stack after paying, and
    // `winValue` the winner's stack after them.
    std::vector<CusPlayer> losers;
    std::vector<double> losses;
    double gain = 0;
};

// Cards as the room writes them; every one must be a card of the deck.
rules::Cards ReadCards(const QString& text);
int CheckedSeat(int sitNo);

TableState ReadTableState(const Message& message);
// None for a refusal, whose text is then in `refusal`.
Count ReadCount(const Message& message);
Blinds ReadBlinds(const Message& message);
CusPlayer ReadHand(const Message& message);
Turn ReadTurn(const Message& message);
CusPlayer ReadBet(const Message& message);
Open ReadOpen(const Message& message);
Win ReadWin(const Message& message);

} // namespace games::cus
