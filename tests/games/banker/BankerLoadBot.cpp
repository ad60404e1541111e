// How the server bench's bots play Bandar QiuQiu and Bandar Ceme.

#include "TableBots.h"

namespace bench {
namespace {

using protocol::Message;

// At the banker tables, a bet or a player's being ready.
std::optional<QString> BankerActor(const Message& message) {
    static const auto bettor = AcceptedBetBy(3);
    if (message.Type() == "rea")
        return At(message).String(2);
    return bettor(message);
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

const AddsGameKind qiu{
    {.game = protocol::EnumGameType::BQiu,
     .name = "bqiu",
     .roomType = "BQiu",
     .seats = {1, 2, 3, 4, 5, 6},
     .answer = [](TableBot& bot, const Message& message) { PlayBanker(bot, message, false); },
     .announced = BankerActor}};
const AddsGameKind ceme{
    {.game = protocol::EnumGameType::BCeme,
     .name = "bceme",
     .roomType = "BCeme",
     .seats = {1, 2, 3, 4, 5, 6, 7},
     .answer = [](TableBot& bot, const Message& message) { PlayBanker(bot, message, true); },
     .announced = BankerActor}};

} // namespace
} // namespace bench
