#pragma once

// Plays any game through its real room with people who act at random, let their time run out, stand up, lose
// their connection and send nonsense. It checks that every message has its layout, that every round ends,
// that no chip is made or lost, that the stacks shown are the stacks held, and that no seat acts once its
// player has left. A game adds how to answer a turn, and which faces a player may see.

#include "core/Log.h"
#include "protocol/tables/Common.h"
#include "service/tables/TableTest.h"

#include <QRegularExpression>

namespace service {

class RandomTable : public TableTest {
protected:
    struct Person {
        Guest guest;
        bool vip = false;
        // The tiles dealt to this person in the running round, in order.
        std::vector<int> tiles;
    };

    // The game's own declarations, beside those that every table shares.
    using Layouts = std::vector<const protocol::MessageSpec*>;
    // For a game whose messages are not declared yet: a pattern over one letter for each value (int, long,
    // float, double, string, bool) for each type.
    using Patterns = std::map<QString, QString>;

    // Each piece of nonsense would be a line in the log.
    RandomTable() { core::SetLogEnabled(false); }
    ~RandomTable() override { core::SetLogEnabled(true); }

    // Ten thousand, or fewer in a build that is slow.
    void PlayRounds(const std::vector<int>& seatNumbers, const QStringList& requestTypes, Layouts layouts);
    void PlayRounds(const std::vector<int>& seatNumbers, const QStringList& requestTypes,
                    const Patterns& layouts);

    // Everything that a person is sent: to be checked for hidden faces, and answered.
    virtual void OnPersonHears(Person& person, const Message& message) = 0;
    // Everything that a spectator is sent: to be checked likewise, and noted in `shownStacks` and
    // `houseTake`.
    virtual void OnSpectatorHears(const Message& message) = 0;

    // Where a game's messages tell that a seat has been taken: the seat, its player and its stack.
    struct Arrival {
        int seat = 0;
        QString player;
        double stack = 0;
    };
    virtual std::optional<Arrival> SeatTaken(const Message& message) const;
    // The seat that a message tells has been given up.
    virtual std::optional<int> SeatLeft(const Message& message) const;
    // The seat whose action a message announces; none by default.
    virtual std::optional<int> SeatActed(const Message&) const { return std::nullopt; }

    // Notes the stack of each record of a message.
    void ShowStacks(const Message& message, int recordSize, int seatAt, int stackAt, int start = 0);
    int Heard(const QString& type) { return heard[type]; }

    core::Random random{7};
    std::map<int, double> shownStacks;
    double houseTake = 0;

private:
    void Listen(Person& person);
    void Watch(const Message& message);
    void CheckLayout(const Message& message);
    void CheckChips();
    double AllChips();
    void Misbehave(Person& person, const std::vector<int>& seatNumbers, const QStringList& requestTypes);

    core::Trackable owner;
    std::map<QString, const protocol::MessageSpec*> declarations;
    // What a player may send, by type.
    std::map<QString, const protocol::MessageSpec*> requests;
    std::map<QString, QRegularExpression> patterns;
    std::list<Person> people;
    QStringList accounts;
    std::map<int, QString> occupants;
    std::map<QString, int> heard;
    double chipsAtStart = 0;
    double lastRoundEnd = 0;
};

} // namespace service
