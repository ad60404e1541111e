#pragma once

// Clients with no screen that sit at a table of any game built into the server and play it by themselves,
// lawfully and at once, so that the server's benchmark can time what every kind of table costs it. Each game
// gives its kind from a file beside its tests (`GapleLoadBot.cpp`).

#include "core/Random.h"
#include "protocol/Enums.h"
#include "rules/RMCard.h"
#include "support/GamesOwn.h"
#include "support/QiuQiuBot.h"

#include <functional>
#include <optional>

namespace bench {

class TableBot;

// What it takes to play one game.
struct GameKind {
    protocol::EnumGameType game{};
    // As the figures name it.
    QString name;
    QString roomType;
    // The seats that a person may take.
    std::vector<int> seats;
    // Answers what the room sends to the bot's own connection. None for QiuQiu, which the bot of the other
    // server tests plays.
    std::function<void(TableBot&, const protocol::Message&)> answer;
    // Whose action a message announces to the table, by the key that the bot gives as it acts.
    std::function<std::optional<QString>(const protocol::Message&)> announced;
};

// A game's file gives its kind with `const bench::AddsGameKind added{{...}};`.
using AddsGameKind = support::GivesItsOwn<GameKind>;
// In the order of the games' values, so QiuQiu first.
inline const std::vector<GameKind>& Games() {
    return support::EachGamesOwn<GameKind>("kind of table for the server bench");
}

// For the games' answers. The load drivers speak every table's messages by their places, not as the tables
// read them.
using At = protocol::detail::Positional;
inline constexpr double FoldChance = 0.35;
inline constexpr double RaiseChance = 0.15;
// The message's connect id at that place, when it is the bot's own.
bool Own(const TableBot& bot, const protocol::Message& message, int at);
// A message that names its actor's connect id at that place, among the types that announce an action.
std::function<std::optional<QString>(const protocol::Message&)> ActorAt(QStringList types, int at);
// At the tables where bets are answered with true or false first.
std::function<std::optional<QString>(const protocol::Message&)> AcceptedBetBy(int at);
// A few chips on an area of the board, from `firstKind` to `lastKind`, while it is open.
std::function<void(TableBot&, const protocol::Message&)> BetsOnTheBoard(int firstKind, int lastKind);

class TableBot : private core::Trackable {
public:
    // Joins, and asks for a seat.
    TableBot(support::TestPlayer& player, const GameKind& game, const QString& roomId, core::Random& random);

    // Just before an action goes, with the key under which the table will announce it: the own connect id,
    // or at QiuQiu the seat.
    core::Signal<const QString&> acting;
    core::Signal<const protocol::Message&> heard;

    const QString& Id() const { return id; }
    core::Random& random;

    // Sends the action after a moment's thought, which starts when the room is ready to hear it.
    void Act(const protocol::Message& action, double notBefore = 0);
    void Send(const protocol::Message& message);
    void BuyIn();

    // What the game's answers remember of the running round: the own seat (at the banker tables, the
    // number of hands), tiles and cards.
    int seat = 0;
    int retries = 0;
    std::vector<int> tiles;
    rules::Cards hand;

private:
    void OnMessage(const protocol::Message& message);

    const GameKind& game;
    QString id;
    std::unique_ptr<support::TestSeat> place;
    std::unique_ptr<support::QiuQiuBot> qiuqiu;
};

} // namespace bench
