#pragma once

// What a game asks of the shared table room, and what one table of that game costs.

#include "protocol/TableNumbering.h"
#include "protocol/tables/Common.h"
#include "rules/TopUp.h"
#include "service/games/Round.h"
#include "service/players/Levels.h"
#include "service/rooms/Room.h"

namespace service {

using protocol::EnumGameType;
using protocol::EnumRoomStatus;

struct TableStyle {
    EnumGameType game{};
    // In the order in which computer players take them, so the last is the one that people like best.
    std::vector<int> seats;
    // Computer players fill the table up to this many players.
    int company = 4;
    // Two for a game among the players; one for a table against the house, which deals with one player.
    std::size_t fewestPlayers = 2;
    // A seat banks for the others, and those who ask for the bank hold it in turn (see BankRotation).
    bool rotatingBank = false;
    // Members without a seat may play the side game, MiniCeme, against the house.
    bool sideGame = false;
    // Where members without a seat bet too: the places that they are given, from the first to the last.
    // Empty at a table where guests only watch.
    std::pair<int, int> guestPlaces;
    // How long they wait for somebody who is only watching before they play among themselves.
    double patienceSeconds = 20;
    // The largest buy-in, and the balance below which no rebuy is offered, both in smallest buy-ins.
    int buyMaxFactor = 4;
    int rebuyBalanceFactor = 1;
    double rebuySeconds = 10;
    // Seated players may top up their chips on the table, to at most topUpLimit largest buy-ins, and take
    // part of them home (see Cashier).
    bool cashier = false;
    int topUpLimit = rules::TopUpBuyIns;
    // The rounds play against a pot of the table's own, which outlives them (see TableRoom::CommitStep).
    bool tablePot = false;

    // The game's own declarations of the messages that the shared room sends for it; a room refuses a style
    // without experience and points.
    const protocol::MessageSpec* experience = nullptr;
    const protocol::MessageSpec* points = nullptr;
    const protocol::MessageSpec* runningEvent = &protocol::common::RunningEvent;
};

// The setup that a table really gets. One that the lobbies know by its id is listed, on the terms that the id
// stands for; any other is private, and of its first joiner's word only level, region and rule count. Throws
// Refused when the id stands for another game, currency or level than was asked for.
RoomSetup VetTable(RoomSetup setup, EnumGameType game);

// All amounts follow from the level.
struct TableTerms {
    // Throws Refused for a level that does not exist.
    TableTerms(const Room& room, const TableStyle& style);

    bool IsPremium() const { return status == EnumRoomStatus::Premium; }
    bool NeedsVip() const { return status != EnumRoomStatus::Free; }

    int level = 0;
    EnumRoomStatus status = EnumRoomStatus::Free;
    Currency currency = Currency::Chips;
    Chips buyMin = 0;
    Chips buyMax = 0;
};

// An amount from outside that can be a number of chips: whole, above 0 and small enough to be held exactly,
// so that converting it is always defined.
bool IsWholeChips(double amount);

// The version that the tables are told, from which they know what the service's messages carry.
inline constexpr int ServerVersion = 1500;

} // namespace service
