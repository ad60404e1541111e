#pragma once

// Clients with no screen that sit at a table of any of the nine games and play it by themselves, lawfully
// and at once, so that the server's benchmark can time what every kind of table costs it.

#include "core/Random.h"
#include "rules/RMCard.h"
#include "support/QiuQiuBot.h"

#include <functional>
#include <optional>

namespace bench {

class TableBot;

// What it takes to play one game.
struct GameKind {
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

// QiuQiu first, then the others in the order of the menu.
const std::vector<GameKind>& Games();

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
