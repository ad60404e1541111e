#pragma once

// Plays any game through its real room with people who act at random, let their time run out, stand up, lose
// their connection, bring more chips in the middle of a round and send nonsense. It checks that every message
// has its layout, that every round ends, that no chip is made or lost, that the stacks shown are the stacks
// held, and that no seat acts once its player has left. A game adds how to answer a turn, and which faces a
// player may see.
//
// After every moment of play (once everything that falls due at that moment has run) it also reads the store
// as a restart would, which hands every stake back to its account and keeps a table's pot for the table.
// From the moment a round is decided (the room lists one more) until the next is:
// - the store's total (accounts, stakes and pots) stays what it was, but for what the mini-game has won or
//   lost;
// - what a restart gives each player (account and stakes) stays what it was, plus what the round has shown
//   as settled for them step by step (NoteSettled) and what the mini-game has paid them.
// Once someone has left the round, a leaver's cash-out settles with the house what the round has shown
// between them, so the total is held only at the next round's start; those who stay must then get at least
// the above, or less only where the cash-out stored the round's own outcome for them, which the decision must
// then leave as it is. A leaver's own chips are held by the total. A round's decision may move the total by
// the house's take, which is held against what the table showed at the next round's start.

#include "core/Log.h"
#include "protocol/tables/Common.h"
#include "service/tables/TableTest.h"

#include <set>

namespace service {

class RandomTable : public TableTest {
protected:
    struct Person {
        Guest guest;
        bool vip = false;
        // The tiles dealt to this person in the running round, in order.
        std::vector<int> tiles;
    };

    using Layouts = std::vector<const protocol::MessageSpec*>;

    // Each piece of nonsense would be a line in the log.
    RandomTable() { core::SetLogEnabled(false); }
    ~RandomTable() override { core::SetLogEnabled(true); }

    // The game's declarations, and those of them by which the room tells what goes on.
    struct Game {
        // The game's own declarations, beside those that every table shares.
        Layouts layouts;
        // What the people send now and then, well-formed or not, beside the requests of every table.
        Layouts requests;
        // What begins a round, and what ends it.
        const protocol::MessageSpec& newRound;
        const protocol::MessageSpec& roundEnd;
        // The room's offer of chips to a seat that has too few.
        const protocol::MessageSpec& rebuyOffer;
    };

    // Ten thousand rounds, or fewer in a build that is slow.
    void PlayRounds(const std::vector<int>& seatNumbers, const Game& game);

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
    virtual std::optional<Arrival> SeatTaken(const Message&) const { return std::nullopt; }
    // The seat that a message tells has been given up.
    virtual std::optional<int> SeatLeft(const Message&) const { return std::nullopt; }
    // The seat, its player and its stack, from the first alternative of a message of the declaration.
    static std::optional<Arrival> ArrivalBy(const protocol::MessageSpec& spec, const Message& message);
    // The seat, from the first alternative of a message of one of the declarations.
    static std::optional<int> SeatBy(std::initializer_list<const protocol::MessageSpec*> specs,
                                     const Message& message);
    // The seat whose action a message announces; none by default.
    virtual std::optional<int> SeatActed(const Message&) const { return std::nullopt; }

    // Notes the stack of each record of a message, or of the message where it has no records.
    void ShowStacks(const protocol::Fields& fields, std::string_view seat = "seat",
                    std::string_view stack = "stack");
    // What a call, a raise or an all-in of the declarations puts in front of its seat, whose stack it notes;
    // 0 for any other message.
    double BetIn(const Message& message, const protocol::MessageSpec& called,
                 const protocol::MessageSpec& raised, const protocol::MessageSpec& allIn);
    // That a step of the round has settled a change for the player, as shown to the table.
    void NoteSettled(const QString& player, double change) {
        settled[player] += change;
        noted = true;
    }
    int Heard(const protocol::MessageSpec& spec) { return heard[spec.Type()]; }
    // The message read by the game's declaration of its type.
    protocol::Fields Declared(const Message& message) const;

    core::Random random{8};
    std::map<int, double> shownStacks;
    double houseTake = 0;

private:
    void Listen(Person& person);
    void Watch(const Message& message);
    void CheckLayout(const Message& message);
    void CheckChips();
    double AllChips();
    // What the tables hold in pots of their own.
    double Pots();
    // Lets time pass, reading the store as a restart would once each moment's work is done.
    void Advance(double seconds);
    void CheckStore();
    void TakeBaseline();
    // The rounds that the room has decided, as it lists them.
    QString RoundsDecided() const;
    double MiniGamesWon() const;
    // The store's total less what the mini-game has won since the baseline, and what a restart would give
    // each account.
    struct Reading {
        double total = 0;
        std::map<QString, double> restart;
    };
    Reading ReadAsARestartWould();
    void Misbehave(Person& person, const std::vector<int>& seatNumbers);

    core::Trackable owner;
    std::map<QString, const protocol::MessageSpec*> declarations;
    const Game* game = nullptr;
    std::list<Person> people;
    QStringList accounts;
    std::map<int, QString> occupants;
    std::map<QString, int> heard;
    double chipsAtStart = 0;
    double lastRoundEnd = 0;
    // The store as the last decided round left it, and what has been settled since.
    struct Baseline : Reading {
        QString roundsDecided;
    } baseline;
    std::map<QString, double> settled;
    std::map<QString, double> miniGames;
    std::set<QString> leavers;
    // For those who stay, what a leaver's cash-out left them below what the round had settled.
    std::map<QString, double> outcomes;
    // The moment at which the store is next read, once that moment's work is done.
    std::optional<double> checkDue;
    // What the store had written when it was last read, and whether a step has been noted since.
    qint64 storeChanges = -1;
    bool noted = false;
};

} // namespace service
