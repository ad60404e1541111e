#include "TableBots.h"

#include "core/Clock.h"
#include "rules/DiceBets.h"
#include "rules/GapleMatching.h"
#include "service/players/Levels.h"

namespace bench {
namespace {

using protocol::Message;
// The load drivers speak every table's messages by their places, not as the tables read them.
using At = protocol::detail::Positional;

constexpr double LongestThoughtSeconds = 0.5;
constexpr double FoldChance = 0.35;
constexpr double RaiseChance = 0.15;
// Of the lowest level, as every bot plays there.
const double BuyInBase = service::BuyInBase(0);
const double Chip = BuyInBase / 10;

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

// At the banker tables, a bet or a player's being ready.
std::optional<QString> BankerActor(const Message& message) {
    static const auto bettor = AcceptedBetBy(3);
    if (message.Type() == "rea")
        return At(message).String(2);
    return bettor(message);
}

void PlayHoldem(TableBot& bot, const Message& message) {
    if (message.Type() != "bet" || !Own(bot, message, 2))
        return;
    const bool canCheck = At(message).Bool(6), canCall = At(message).Bool(7), canRaise = At(message).Bool(8);
    enum { Fold = 1, Check, Call, Raise, AllIn };
    if (!canCheck && bot.random.Chance(FoldChance))
        bot.Act(Message("bet", int(Fold), 0.0));
    else if (canRaise && bot.random.Chance(RaiseChance))
        bot.Act(Message("bet", int(Raise), At(message).Double(5)));
    else
        bot.Act(Message("bet", int(canCheck ? Check : canCall ? Call : AllIn), 0.0));
}

void PlayGaple(TableBot& bot, const Message& message) {
    const QString& type = message.Type();
    if (type == "ini" || type == "res") {
        bot.seat = 0;
        bot.tiles.clear();
    } else if (type == "pot") {
        for (int at = 0; at + 2 < message.Count(); at += 6)
            if (At(message).String(at + 2) == bot.Id())
                bot.seat = At(message).Int(at);
    } else if (type == "add") {
        for (int at = 0; at + 1 < message.Count(); at += 2)
            if (bot.seat != 0 && At(message).Int(at) == bot.seat)
                bot.tiles.push_back(At(message).Int(at + 1));
    } else if ((type == "draw" || type == "pass") && Own(bot, message, 1)) {
        std::erase(bot.tiles, At(message).Int(3));
    } else if (type == "stnd") {
        bot.Send(Message("play"));
    } else if (type == "turn" && Own(bot, message, 2)) {
        // With no tile that fits, the room passes for the player.
        const int tile =
            At(message).Bool(8)
                ? rules::CardUtil::FindBiggestInList(bot.tiles)
                : rules::CardUtil::FindBiggestInList(bot.tiles, At(message).Int(5), At(message).Int(7));
        if (tile >= 0)
            bot.Act(Message("turn", tile));
    }
}

void PlayCus(TableBot& bot, const Message& message) {
    const QString& type = message.Type();
    if (type == "card" && Own(bot, message, 2)) {
        bot.hand =
            rules::CardUtilRm::DecodeCard(At(message).String(3).toStdString()).value_or(rules::Cards{});
    } else if (type == "bet" && Own(bot, message, 2) && At(message).Int(3) == 2) {
        for (const rules::RMCard& card :
             rules::CardUtilRm::DecodeCard(At(message).String(4).toStdString()).value_or(rules::Cards{}))
            std::erase(bot.hand, card);
    } else if (type == "res") {
        bot.hand.clear();
    } else if (type == "stnd") {
        bot.Send(Message("play"));
    } else if (type == "turn" && Own(bot, message, 3) && !bot.hand.empty()) {
        enum { Pass = 1, Play };
        // The lowest card is always a lawful lead; following, the bot passes.
        if (!At(message).Bool(5)) {
            bot.Act(Message("bet", int(Pass)));
            return;
        }
        const rules::RMCard lowest = std::ranges::min(bot.hand, {}, &rules::RMCard::Value);
        bot.Act(Message("bet", int(Play),
                        QString::fromStdString(rules::CardUtilRm::EncodeCard(std::span(&lowest, 1)))));
    }
}

void PlayHighLow(TableBot& bot, const Message& message) {
    if (message.Type() != "turn" || !Own(bot, message, 2))
        return;
    const QStringList options = At(message).String(7).split('~', Qt::SkipEmptyParts);
    // The room hears the choice once the table has shown the options, and half a second is to spare.
    constexpr double OptionsShownSeconds = 2;
    if (!options.empty())
        bot.Act(Message("bet", options.at(bot.random.Int(0, int(options.size()) - 1)).toInt()),
                OptionsShownSeconds);
}

// Bandar QiuQiu and Bandar Ceme: a bet on the first tiles, then ready with the last. The room hears each once
// the table has shown the deal, which takes longer the more hands there are.
void PlayBanker(TableBot& bot, const Message& message, bool ceme) {
    const QString& type = message.Type();
    const int recordSize = ceme ? 7 : 9;
    if (type == "bcb") {
        bot.tiles.clear();
        bot.retries = 0;
        // The hands, with the house's, and a second to spare.
        bot.seat = (message.Count() - 10) / recordSize + 1;
        const double dealt = 1 + (ceme ? 4.1 + 0.3 * bot.seat : 3.1 + 0.6 * bot.seat);
        const bool banks = At(message).String(2) == bot.Id();
        for (int at = 10; at + recordSize <= message.Count(); at += recordSize)
            if (At(message).String(at + 2) == bot.Id()) {
                for (int tile = at + 6; tile < at + recordSize; ++tile)
                    bot.tiles.push_back(At(message).Int(tile));
                if (!banks)
                    // 0 checks, 1 to 4 are the offered bets.
                    bot.Act(Message("bet", bot.random.Int(0, 2)), dealt);
            }
    } else if (type == "bet" && message.Count() == 2 && !At(message).Bool(0) && bot.retries++ < 2) {
        // Too early after all: once more.
        bot.Act(Message("bet", 0));
    } else if (type == "crd") {
        const double dealt = 1 + (ceme ? 2.5 + 0.3 * bot.seat : 1 + 0.2 * bot.seat);
        const int first = ceme ? 7 : 1, size = ceme ? 6 : 4;
        // At Bandar Ceme only those who chose to turn their tiles over by hand are asked, the banker's
        // ahead of the others.
        if (ceme && At(message).String(3) == bot.Id() && At(message).Bool(4))
            bot.Act(Message("bopn"), dealt);
        for (int at = first; at + size <= message.Count(); at += size)
            if (At(message).String(at + 2) == bot.Id()) {
                if (ceme) {
                    if (At(message).Bool(at + 3))
                        bot.Act(Message("bopn"), dealt);
                    continue;
                }
                bot.tiles.push_back(At(message).Int(at + 3));
                if (bot.tiles.size() == 4)
                    bot.Act(Message("bopn", bot.tiles[0], bot.tiles[1], bot.tiles[2], bot.tiles[3]), dealt);
            }
    }
}

// Baccarat and Bandar Dadu, where seats and those who watch bet on the board while it is open.
void BetOnTheBoard(TableBot& bot, const Message& message, int firstKind, int lastKind) {
    if (message.Type() == "turn")
        bot.Act(Message("bet", bot.random.Int(firstKind, lastKind), Chip * bot.random.Int(1, 4)));
}

} // namespace

const std::vector<GameKind>& Games() {
    static const std::vector<GameKind> games{
        {"qiuqiu",
         "4CardN",
         {1, 2, 3, 4, 5, 6, 7},
         {},
         [](const Message& message) -> std::optional<QString> {
             static const QStringList announcements{"chk", "cal", "rai", "all", "fol", "rea"};
             if (!announcements.contains(message.Type()))
                 return std::nullopt;
             return QString::number(At(message).Int(0));
         }},
        {"gaple", "Gaple", {1, 3, 5, 7}, PlayGaple, ActorAt({"draw", "pass"}, 1)},
        {"holdem",
         "Texas",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         PlayHoldem,
         ActorAt({"chk", "cal", "rai", "all", "fol"}, 2)},
        {"cus", "Cus", {1, 2, 3, 4}, PlayCus, ActorAt({"bet"}, 2)},
        {"bqiu",
         "BQiu",
         {1, 2, 3, 4, 5, 6},
         [](TableBot& bot, const Message& message) { PlayBanker(bot, message, false); },
         BankerActor},
        {"bceme",
         "BCeme",
         {1, 2, 3, 4, 5, 6, 7},
         [](TableBot& bot, const Message& message) { PlayBanker(bot, message, true); },
         BankerActor},
        {"baccarat",
         "Baccarat",
         {1, 2, 3, 4, 5, 6, 7},
         [](TableBot& bot, const Message& message) { BetOnTheBoard(bot, message, 1, 12); },
         AcceptedBetBy(2)},
        {"highlow", "HighLow", {1, 2, 3, 4, 5, 6, 7}, PlayHighLow, ActorAt({"bet"}, 2)},
        {"bdadu",
         "BDadu",
         {1, 2, 3, 4, 5, 6},
         [](TableBot& bot, const Message& message) {
             BetOnTheBoard(bot, message, rules::DiceBet::Triple, rules::DiceBet::Last);
         },
         AcceptedBetBy(2)},
    };
    return games;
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
