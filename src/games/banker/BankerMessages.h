#pragma once

// The messages of the banker tables, Bandar QiuQiu and Bandar Ceme, as plain records. Each reader throws
// MalformedMessage for a value that is missing or of another type, and for a place, face or amount out of
// range, before anything is drawn.

#include "games/table/Games.h"
#include "rules/QiuHand.h"
#include "table/objects/seats/Player.h"

#include <array>

namespace games::banker {

enum class Game { BQiu, BCeme };

// Place 0 is the house, 1 to 7 the seats (Bandar QiuQiu has six), and guests stand from place 8 on.
inline constexpr int House = 0;
inline constexpr int FirstGuest = 8;
// A room holds no more members than this.
inline constexpr int LastGuest = FirstGuest + 49;
inline constexpr int BetCount = 4;

constexpr int SeatCount(Game game) {
    return game == Game::BQiu ? 6 : 7;
}

constexpr int HandSize(Game game) {
    return game == Game::BQiu ? 4 : 2;
}

struct Member {
    int place = 0;
    int tableId = 0;
    Occupant occupant;
    // The chips on the seat's bet stack.
    double stack = 0;
};

struct TableState {
    int dllVersion = 0;
    int tableId = 0;
    double chips = 0;
    int banker = House;
    std::vector<Member> members;
};

// One hand of a deal: the faces dealt now, -1 for each that the player may not see.
struct DealtHand {
    int sit = 0;
    int id = 0;
    QString conId;
    double inHand = 0;
    double blind = 0;
    bool canAllIn = false;
    bool pirit = false;
    std::vector<int> faces;
};

struct BlindDeal {
    int banker = House;
    QString bankerConId;
    double milliseconds = 0;
    double blind = 0;
    std::array<double, BetCount> bets{};
    double buyDealer = 0;
    std::vector<DealtHand> hands;
};

struct BetAnswer {
    bool accepted = false;
    int sit = 0;
    QString conId;
    double inHand = 0;
    double amount = 0;
    double stack = 0;
    bool allIn = false;
    bool check = false;
};

struct LastDeal {
    double milliseconds = 0;
    // Bandar Ceme's banker comes first here, and is dealt last.
    std::vector<DealtHand> hands;
};

struct ReadySign {
    int sit = 0;
    QString conId;
};

// One opened hand and its result.
struct OpenHand {
    int sit = 0;
    QString conId;
    bool isDealer = false;
    std::vector<int> faces;
    int pair0 = -1;
    int pair1 = -1;
    rules::EnumQiuSpecial special = rules::EnumQiuSpecial::None;
    bool six = false;
    bool twin = false;
    bool draw = false;
    int winX = 0;
    double betValue = 0;
    double winValue = 0;
    double endValue = 0;
    double inHand = 0;
    double dealerInHand = 0;
};

struct Opening {
    int banker = House;
    QString bankerConId;
    double bankerBefore = 0;
    double bankerAfter = 0;
    double won = 0;
    double paid = 0;
    // The banker's is last.
    std::vector<OpenHand> hands;
};

struct DealerAnswer {
    bool ok = false;
    bool inRotation = false;
    QString reason;
    double inHand = 0;
    int sit = 0;
    double chips = 0;
};

TableState ReadTableState(const Message& m, Game game);
BlindDeal ReadBlindDeal(const Message& m, Game game, bool vipRoom);
BetAnswer ReadBet(const Message& m, Game game);
LastDeal ReadLastDeal(const Message& m, Game game, bool vipRoom);
ReadySign ReadReady(const Message& m, Game game);
Opening ReadOpening(const Message& m, Game game);
DealerAnswer ReadDealer(const Message& m, Game game);

} // namespace games::banker
