#pragma once

// Clients with no screen that sit at a table of any game built into the server and play it by themselves,
// lawfully and at once, so that the server's benchmark can time what every kind of table costs it. Each game
// gives its kind from a file beside its tests (`GapleLoadBot.cpp`).

#include "core/Random.h"
#include "protocol/Enums.h"
#include "protocol/Fields.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Places.h"
#include "rules/RMCard.h"
#include "support/GamesOwn.h"
#include "support/Heard.h"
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
    // What the bot asks for a seat with, and how its room answers: the answers whose first alternative
    // grants a seat or chips and whose second refuses, the messages that refuse outright, and the offer of
    // more chips.
    const protocol::MessageSpec* buy = &protocol::common::Buy;
    std::vector<const protocol::MessageSpec*> answers;
    std::vector<const protocol::MessageSpec*> refusals;
    const protocol::MessageSpec* rebuyOffer = nullptr;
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

// For the games' answers, which read and build every message by its declaration.
inline constexpr double FoldChance = 0.35;
inline constexpr double RaiseChance = 0.15;
// Of the lowest level, at which every bot plays: what bets against the house are made of.
double Chip();
// The message of that declaration, when it names the bot under that name.
std::optional<protocol::Fields> Own(const TableBot& bot, const protocol::MessageSpec& spec,
                                    const protocol::Message& message, std::string_view name = "conId");
// A message of one of these declarations, which announce an action, by its actor's connect id.
std::function<std::optional<QString>(const protocol::Message&)>
Announces(std::vector<const protocol::MessageSpec*> specs);
// At the tables where a bet is answered as granted or not, a granted one by its bettor's connect id.
std::function<std::optional<QString>(const protocol::Message&)> AcceptedBet(const protocol::MessageSpec& bet);

// Baccarat and Bandar Dadu, where seats and those who watch put a few chips on an area of the board, from
// `first` to `last`, while it is open. `Area` is the name that the bet gives its area.
template <const protocol::MessageSpec& PlaceBet, protocol::FieldName Area>
std::function<void(TableBot&, const protocol::Message&)> BetsOnTheBoard(int first, int last);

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

template <const protocol::MessageSpec& PlaceBet, protocol::FieldName Area>
std::function<void(TableBot&, const protocol::Message&)> BetsOnTheBoard(int first, int last) {
    return [first, last](TableBot& bot, const protocol::Message& message) {
        if (support::Is(protocol::places::Betting, message))
            bot.Act(protocol::Build<PlaceBet>(protocol::NameTag<Area>{} = bot.random.Int(first, last),
                                              protocol::NameTag<"stake">{} = Chip() * bot.random.Int(1, 4)));
    };
}

} // namespace bench
