#include "TableBots.h"

#include "core/Clock.h"
#include "service/players/Levels.h"

namespace bench {
namespace {

constexpr double LongestThoughtSeconds = 0.5;
// Of the lowest level, as every bot plays there.
const double BuyInBase = service::BuyInBase(0);
const double Chip = BuyInBase / 10;

} // namespace

using protocol::Message;

// The message's connect id at that place, when it is the bot's own.
bool Own(const TableBot& bot, const Message& message, int at) {
    return message.Count() > at && At(message).String(at) == bot.Id();
}

// A message that names its actor's connect id at that place, among the types that announce an action.
std::function<std::optional<QString>(const Message&)> ActorAt(QStringList types, int at) {
    return [types = std::move(types), at](const Message& message) -> std::optional<QString> {
        if (!types.contains(message.Type()) || message.Count() <= at)
            return std::nullopt;
        return At(message).String(at);
    };
}

// At the tables where bets are answered with true or false first.
std::function<std::optional<QString>(const Message&)> AcceptedBetBy(int at) {
    return [at](const Message& message) -> std::optional<QString> {
        if (message.Type() != "bet" || message.Count() <= at || !At(message).Bool(0))
            return std::nullopt;
        return At(message).String(at);
    };
}

// Baccarat and Bandar Dadu, where seats and those who watch bet on the board while it is open.
std::function<void(TableBot&, const Message&)> BetsOnTheBoard(int firstKind, int lastKind) {
    return [firstKind, lastKind](TableBot& bot, const Message& message) {
        if (message.Type() == "turn")
            bot.Act(Message("bet", bot.random.Int(firstKind, lastKind), Chip * bot.random.Int(1, 4)));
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
    const QString& type = message.Type();
    if (type == "rej" || type == "nosit" ||
        ((type == "sit" || type == "buy") && message.Count() > 0 && message.Values().front().index() == 5 &&
         !At(message).Bool(0)))
        // Not at once, for at a full table the bot only watches.
        core::Clock::Current().After(random.Real(1, 5), this, [this] { BuyIn(); });
    else if (type == "reb")
        Send(Message("reb", 0, true));
    game.answer(*this, message);
}

void TableBot::BuyIn() {
    Send(Message("buy", game.seats[std::size_t(random.Int(0, int(game.seats.size()) - 1))], 2 * BuyInBase));
}

void TableBot::Act(const Message& action, double notBefore) {
    core::Clock::Current().After(notBefore + random.Real(0, LongestThoughtSeconds), this, [this, action] {
        acting.Emit(id);
        Send(action);
    });
}

void TableBot::Send(const Message& message) {
    place->connection->Send(message);
}

} // namespace bench
