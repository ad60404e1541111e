#pragma once

// A table room of the game service, and the limits that follow from its buy-in bases.

#include "app/model/Enums.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace app {

// The room defaults of one level.
struct RoomObject {
    QString Code;
    QString Status;
    QString Level = "0";
    QString Type;
    // The experience at which the level ends.
    double ExpMax = 0;
    // Each game's buy-in base, stored as "Buy" and the game's name.
    std::map<EnumGameType, double> Buy;
    // The base of the premium rooms, in golds.
    double BuyQiuQiuP = 0;
};

struct RoomLimits {
    double buyMin = 0;
    double buyMax = 0;
    double blind = 0;
    double betMin = 0;
    double betMax = 0;
};

// The limits that several games derive from their base alike.
RoomLimits BettingRoundLimits(double base);
RoomLimits BoardLimits(double base, double blind);
RoomLimits SheddingLimits(double base, double blind);

struct Room {
    // Takes the buy-in bases of every game.
    void SetBuyIns(const RoomObject& defaults);
    // That game's base: 0 where the room has none for it.
    double BuyIn(EnumGameType type) const;

    EnumGameType GameType() const;
    bool IsPremiumRoom() const;
    bool IsVipRoom() const;
    // A one-line label.
    QString AsString() const;

    // The limits that the room's bases give for a game, as the game's facts derive them (for Gaple the bets
    // are its blind and its pass value, for Cus its blind and its stake); all 0 for a game with no facts.
    RoomLimits Limits(EnumGameType type) const;
    // The limits of the room's own game; all 0 while it names none.
    RoomLimits Limits() const { return game.isEmpty() ? RoomLimits{} : Limits(GameType()); }
    double BuyMin() const { return Limits().buyMin; }
    double BuyMax() const { return Limits().buyMax; }
    double Blind() const { return Limits().blind; }
    double BetMin() const { return Limits().betMin; }
    double BetMax() const { return Limits().betMax; }

    // The chips of a betting board's panel, from the game's smallest bet; fixed at the first read.
    const std::vector<double>& BetChips(EnumGameType type) const;

    QString roomid;
    // `game`, `status`, `region` and `betrule` hold the names of enumeration values.
    QString game;
    QString ver;
    QString status;
    QString code;
    QString type;
    QString info;
    QString region;
    int level = 0;
    // Seats.
    int max = 0;
    // Given by the quick-seat search.
    int sort = 0;

    std::map<EnumGameType, double> buyIns;
    double buyqiuqiup = 0;

    // What the room list last said.
    QString betrule;
    // Connect ids, each followed by "~"; those of computer players begin with "AI".
    QString users;
    QString online = "0";
    QString guest = "0";
    // The highest pot.
    double high = 0;
    int totalround = 0;
    int totalplayer = 0;
    // How often each special QiuQiu hand came up.
    QString six = "0";
    QString twin = "0";
    QString small5 = "0";
    QString small = "0";
    QString big = "0";
    QString big43 = "0";
    QString doubles = "0";

    // Behind BetChips.
    mutable std::map<EnumGameType, std::vector<double>> betChips;
};

// The lists and the current table share one record, so a refresh shows in all of them.
using RoomPtr = std::shared_ptr<Room>;

} // namespace app
