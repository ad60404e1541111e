#pragma once

// A client with no screen that takes a seat at a table of the lowest level of any of the nine games and plays
// by itself, lawfully and as fast as the room lets it.

#include "core/Clock.h"
#include "protocol/MessageSpec.h"
#include "rules/RMCard.h"
#include "support/QiuQiuBot.h"

#include <list>

namespace support {

struct TableKind {
    const char* name;
    QString roomId;
    QString roomType;
    std::vector<int> seats;
    // What a person who joins is sent first.
    const protocol::MessageSpec& state;
    // Heard once a seat is taken, while a round is under way, and later in it, well within a minute.
    QString seated;
    QString dealt;
    QString decided;
    // Only the players' own chips change hands: the house takes nothing.
    bool zeroSum;
};

const std::vector<TableKind>& TableKinds();

class TableBot : private core::Trackable {
public:
    TableBot(TestPlayer& player, const TableKind& kind, core::Random& random);

    // Takes a seat again a moment later.
    void StandUp();

    core::Signal<const protocol::Message&> heard;

private:
    void OnMessage(const protocol::Message& message);
    void Answer(const protocol::Message& message);
    void BuyIn();
    template <const protocol::MessageSpec& Spec, class... Values>
    void Later(const Values&... values) {
        core::Clock::Current().After(
            random.Real(0, 0.4), this,
            [this, action = protocol::Build<Spec>(values...)] { place->connection->Send(action); });
    }

    const TableKind& kind;
    QString id;
    core::Random& random;
    // QiuQiu has a bot of its own, which the benches share.
    std::list<QiuQiuBot> qiuqiu;
    std::unique_ptr<TestSeat> place;
    int seat = -1;
    std::vector<int> tiles;
    rules::Cards cards;
};

} // namespace support
