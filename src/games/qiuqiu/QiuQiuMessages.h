#pragma once

// The QiuQiu room's messages as plain records. Each reader throws MalformedMessage for a missing or mistyped
// value, and for a seat, face, pot or amount that is out of range.

#include "games/table/Games.h"
#include "games/table/SeatRecords.h"
#include "table/objects/betting/PanelBet.h"
#include "table/objects/seats/Player.h"

namespace games::qiuqiu {

inline constexpr int SeatCount = 7;
// One for the blinds, and one for each betting round.
inline constexpr int PotCount = 3;

// A seat of the table's state.
struct SeatState {
    SeatRecord seat;
    // Lying in front of the seat.
    double bet = 0;
};

// The admin and the rule of a new round in a VIP or premium room.
struct RoundAdmin {
    EnumBetRule rule = EnumBetRule::NoRule;
    // 0 when there is none; none where the message stops short of it.
    std::optional<int> sit;
    QString connectId;
    QString name;
    // Whether the whole admin was read: where it was not, the table keeps the admin that it named last.
    bool named = false;
};

struct RuleChange {
    QString connectId;
    QString name;
    EnumBetRule rule = EnumBetRule::NoRule;
};

struct SeatTurn {
    int sit = 0;
    QString connectId;
    BetOffer offer;
};

// A call, a raise or an all-in.
struct Bet {
    EnumStat stat = EnumStat::CALL;
    int sit = 0;
    QString name;
    double amount = 0;
    double inHand = 0;
};

struct ArrangeTime {
    int sit = 0;
    double milliseconds = 0;
    QString connectId;
};

// What a betting round put into its pot, as the side pots that make it up.
struct Pot {
    int round = 0;
    std::vector<double> values;
};

// A seat and whose it is, as "rea", "chk" and "fol" give them.
struct Sign {
    int sit = 0;
    QString connectId;
};

int ReadSeat(const protocol::Fields& f, std::string_view name = "seat");

std::vector<SeatState> ReadTableState(const SeatRing& seats, const Message& m);
// Nothing when the message names none, or names them unreadably; the round begins either way.
std::optional<RoundAdmin> ReadRoundAdmin(const Message& m);
// False when the table closes.
bool IsNewRound(const Message& m);
// Nothing for a refusal.
std::optional<RuleChange> ReadRuleChange(const Message& m);

std::vector<ChipData> ReadBlinds(const Message& m);
// The tiles of an "add", at least one, or of a "fld", which may have none.
std::vector<CardData> ReadDealt(const Message& m);
SeatTurn ReadTurn(const Message& m);
Bet ReadBet(const Message& m, EnumStat stat);
std::vector<ArrangeTime> ReadArrangeTimes(const Message& m);
std::vector<CardData> ReadOpenHands(const Message& m);
Sign ReadSign(const protocol::MessageSpec& spec, const Message& m);
Pot ReadPot(const Message& m);
int ReadSpread(const Message& m);
WinData ReadWin(const Message& m);
// Whether a win is a pot that goes back to the one who put it in.
bool IsReturned(const Message& m);
std::vector<WinData> ReadShares(const Message& m);

} // namespace games::qiuqiu
