/*
 * Plays a seat at a table by reacting to what its connection hears. Each message goes out through
 * `heard`, is then checked for a refusal or an offer of chips, and last reaches the game's own
 * answer, which replies through `Act`. A game without an answer is handed to a `QiuQiuBot` whose
 * signals are passed on; `place` then stays null, so `Send`, `Act` and `BuyIn` must not be called.
 */
#include "TableBots.h"

#include "core/Clock.h"
#include "service/players/Levels.h"

namespace bench {
namespace {

constexpr double LongestThoughtSeconds = 0.5;
// Of the lowest level, as every bot plays there.
const double BuyInBase = service::BuyInBase(0);

} // namespace

using namespace protocol::literals;
using protocol::Fields;
using protocol::Message;
using protocol::MessageSpec;
using support::Agreed;
using support::Is;

// A tenth of the base, so the opening buy-in of twice the base is worth 20 of these.
double Chip() {
    return BuyInBase / 10;
}

std::optional<Fields> Own(const TableBot& bot, const MessageSpec& spec, const Message& message,
                          std::string_view name) {
    auto fields = support::As(spec, message);
    if (fields && (!fields->Has(name) || fields->String(name) != bot.Id()))
        fields.reset();
    return fields;
}

std::function<std::optional<QString>(const Message&)> Announces(std::vector<const MessageSpec*> specs) {
    return [specs = std::move(specs)](const Message& message) -> std::optional<QString> {
        for (const MessageSpec* spec : specs)
            if (Is(*spec, message))
                return Fields(*spec, message).String("conId");
        return std::nullopt;
    };
}

// The declaration is held by reference, so it must outlive the returned function.
std::function<std::optional<QString>(const Message&)> AcceptedBet(const MessageSpec& bet) {
    return [&bet](const Message& message) -> std::optional<QString> {
        const auto answer = support::As(bet, message);
        if (!answer || !Agreed(*answer))
            return std::nullopt;
        return answer->String("conId");
    };
}

TableBot::TableBot(support::TestPlayer& player, const GameKind& game, const QString& roomId,
                   core::Random& random)
    : random(random), game(game), id(player.id) {
    if (!game.answer) {
        qiuqiu = std::make_unique<support::QiuQiuBot>(player, roomId, random, FoldChance);
        qiuqiu->acting.Add(this, [this](int seat) { acting.Emit(QString::number(seat)); });
        qiuqiu->heard.Add(this, [this](const Message& message) { heard.Emit(message); });
        return;
    }
    place = player.Join(roomId, game.roomType, {{"Level", "0"}});
    place->connection->messageReceived.Add(this, [this](const Message& message) { OnMessage(message); });
    BuyIn();
}

void TableBot::OnMessage(const Message& message) {
    place->messages.clear();
    heard.Emit(message);
    // A refusal comes as a taken seat, as a message that refuses outright, or as an answer that
    // did not agree.
    const bool refused =
        Is(protocol::common::SeatTaken, message) ||
        std::ranges::any_of(game.refusals, [&](const MessageSpec* spec) { return Is(*spec, message); }) ||
        std::ranges::any_of(game.answers, [&](const MessageSpec* spec) {
            return Is(*spec, message) && !Agreed(Fields(*spec, message));
        });
    if (refused)
        // Not at once, for at a full table the bot only watches.
        core::Clock::Current().After(random.Real(1, 5), this, [this] { BuyIn(); });
    else if (game.rebuyOffer && Is(*game.rebuyOffer, message))
        Send(protocol::Build<protocol::common::Rebuy>("seat"_f = 0, "largest buy-in"_f = true));
    // Runs after a refusal or a rebuy too, so the game's answer sees every message.
    game.answer(*this, message);
}

// Draws a seat afresh on each try, so a retry may ask for another one. `game.seats` must not be
// empty.
void TableBot::BuyIn() {
    Send(protocol::Build(*game.buy,
                         "seat"_f = game.seats[std::size_t(random.Int(0, int(game.seats.size()) - 1))],
                         "amount"_f = 2 * BuyInBase));
}

// With `notBefore` at 2, the action goes 2 to 2.5 seconds from now. It is captured by copy, as the
// caller's message may be gone by then.
void TableBot::Act(const Message& action, double notBefore) {
    core::Clock::Current().After(notBefore + random.Real(0, LongestThoughtSeconds), this, [this, action] {
        // Before the send, so that listeners know the key before the table can announce the
        // action.
        acting.Emit(id);
        Send(action);
    });
}

void TableBot::Send(const Message& message) {
    place->connection->Send(message);
}

} // namespace bench
