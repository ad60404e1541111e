#pragma once

// A client with no screen that takes a seat at a table of the lowest level of any game built into the server
// and plays by itself, lawfully and as fast as the room lets it. Each game gives its kind of table, with its
// answers, from a file beside its tests (`GapleBot.cpp`).

#include "core/Clock.h"
#include "protocol/Enums.h"
#include "protocol/MessageSpec.h"
#include "support/GamesOwn.h"
#include "support/QiuQiuBot.h"

#include <functional>
#include <list>

namespace support {

class TableBot;

// A game's answers to its round's messages, with what the bot remembers of its hand.
class BotAnswers {
public:
    virtual ~BotAnswers() = default;
    virtual void Answer(TableBot& bot, const protocol::Message& message) = 0;
};

struct TableKind {
    protocol::EnumGameType game{};
    const char* name = "";
    QString roomId;
    QString roomType;
    std::vector<int> seats;
    // What a person who joins is sent first.
    const protocol::MessageSpec* state = nullptr;
    // Heard once a seat is taken, while a round is under way, and later in it, well within a minute.
    const protocol::MessageSpec* seated = nullptr;
    const protocol::MessageSpec* dealt = nullptr;
    const protocol::MessageSpec* decided = nullptr;
    // Only the players' own chips change hands: the house takes nothing.
    bool zeroSum = false;
    // The game's message that tells of a seat taken, whose first alternative names the seat and its player,
    // those of its own that refuse one, and its offer of more chips.
    const protocol::MessageSpec* taken = nullptr;
    std::vector<const protocol::MessageSpec*> refusals;
    const protocol::MessageSpec* rebuyOffer = nullptr;
    // A question to a player who stands, whether to play on, and the answer that does.
    const protocol::MessageSpec* standing = nullptr;
    const protocol::MessageSpec* playOn = nullptr;
    // The bot bets from its place before it has a seat.
    bool betsFromAPlace = false;
    // None for a game whose bot is a program of its own (QiuQiu's, which the benches share).
    std::function<std::unique_ptr<BotAnswers>()> answers;
};

// A game's file gives its kind with `const support::AddsTableKind added{{...}};`.
using AddsTableKind = GivesItsOwn<TableKind>;
inline const std::vector<TableKind>& TableKinds() {
    return EachGamesOwn<TableKind>("kind of table for the crash test");
}

class TableBot : private core::Trackable {
public:
    TableBot(TestPlayer& player, const TableKind& kind, core::Random& random);

    // Takes a seat again a moment later.
    void StandUp();

    // For a game's answers.
    const QString& Id() const { return id; }
    int Seat() const { return seat; }
    core::Random& Random() { return random; }
    // A tenth of the smallest buy-in: the chips that bets against the house are made of.
    static double Unit();
    // The message of that declaration, when it names this player under that name.
    std::optional<protocol::Fields> Own(const protocol::MessageSpec& spec, const protocol::Message& message,
                                        std::string_view name = "conId") const;
    // Sends a moment later, as a person would.
    template <const protocol::MessageSpec& Spec, class... Values>
    void Later(const Values&... values) {
        core::Clock::Current().After(
            random.Real(0, 0.4), this,
            [this, action = protocol::Build<Spec>(values...)] { place->connection->Send(action); });
    }

    core::Signal<const protocol::Message&> heard;

private:
    void OnMessage(const protocol::Message& message);
    void BuyIn();

    const TableKind& kind;
    QString id;
    core::Random& random;
    // A game may have a bot of its own.
    std::list<QiuQiuBot> qiuqiu;
    std::unique_ptr<TestSeat> place;
    std::unique_ptr<BotAnswers> answers;
    int seat = -1;
};

// A few chips on any area from `lowest` to `highest` as the table calls for bets, from its place or its seat.
// `Area` is the name the bet gives its area.
template <const protocol::MessageSpec& Betting, const protocol::MessageSpec& PlaceBet,
          protocol::FieldName Area>
class BetsOnAnArea final : public BotAnswers {
public:
    BetsOnAnArea(int lowest, int highest) : lowest(lowest), highest(highest) {}

private:
    void Answer(TableBot& bot, const protocol::Message& message) override {
        if (Is(Betting, message))
            bot.Later<PlaceBet>(protocol::NameTag<Area>{} = bot.Random().Int(lowest, highest),
                                protocol::NameTag<"stake">{} = TableBot::Unit() * bot.Random().Int(1, 4));
    }

    int lowest, highest;
};

} // namespace support
