// How the server bench's bots play Bandar QiuQiu and Bandar Ceme.

#include "TableBots.h"
#include "protocol/tables/Banker.h"

namespace bench {
namespace {

using namespace protocol;
namespace wire = protocol::banker;

// At the banker tables, a bet or a player's being ready.
std::optional<QString> BankerActor(const Message& message) {
    static const auto bettor = AcceptedBet(wire::Bet);
    if (support::Is(wire::Ready, message))
        return Fields(wire::Ready, message).String("conId");
    return bettor(message);
}

// Bandar QiuQiu and Bandar Ceme: a bet on the first tiles, then ready with the last. The room hears each once
// the table has shown the deal, which takes longer the more hands there are.
void PlayBanker(TableBot& bot, const Message& message, bool ceme) {
    if (const auto blind = support::As(ceme ? wire::BlindCeme : wire::BlindQiu, message)) {
        bot.tiles.clear();
        bot.retries = 0;
        // The hands, with the house's, and a second to spare.
        bot.seat = blind->Records() + 1;
        const double dealt = 1 + (ceme ? 4.1 + 0.3 * bot.seat : 3.1 + 0.6 * bot.seat);
        const bool banks = blind->String("banker's conId") == bot.Id();
        for (int at = 0; at < blind->Records(); ++at)
            if (const Fields hand = blind->Record(at); hand.String("conId") == bot.Id()) {
                bot.tiles = hand.Ints("tile");
                if (!banks)
                    // 0 checks, 1 to 4 are the offered bets.
                    bot.Act(Build<wire::PlaceBet>("choice"_f = bot.random.Int(0, 2)), dealt);
            }
    } else if (const auto bet = support::As(wire::Bet, message);
               bet && !support::Granted(*bet) && bot.retries++ < 2) {
        // Too early after all: once more.
        bot.Act(Build<wire::PlaceBet>("choice"_f = 0));
    } else if (ceme && support::Is(wire::LastTileCeme, message)) {
        const Fields last(wire::LastTileCeme, message);
        const double dealt = 1 + 2.5 + 0.3 * bot.seat;
        // Only those who chose to turn their tiles over by hand are asked, the banker's ahead of the others.
        if (last.String("banker's conId") == bot.Id() && last.Bool("banker reveals"))
            bot.Act(Build<wire::ReadyCeme>(), dealt);
        for (int at = 0; at < last.Records(); ++at)
            if (const Fields hand = last.Record(at); hand.String("conId") == bot.Id() && hand.Bool("reveals"))
                bot.Act(Build<wire::ReadyCeme>(), dealt);
    } else if (!ceme && support::Is(wire::LastTileQiu, message)) {
        const Fields last(wire::LastTileQiu, message);
        const double dealt = 1 + 1 + 0.2 * bot.seat;
        for (int at = 0; at < last.Records(); ++at)
            if (const Fields hand = last.Record(at); hand.String("conId") == bot.Id()) {
                for (const int tile : hand.Ints("tile"))
                    bot.tiles.push_back(tile);
                if (bot.tiles.size() == 4)
                    bot.Act(Build<wire::ReadyQiu>("tile"_f = bot.tiles[0], "tile"_f = bot.tiles[1],
                                                  "tile"_f = bot.tiles[2], "tile"_f = bot.tiles[3]),
                            dealt);
            }
    }
}

GameKind Banker(EnumGameType game, const char* name, std::vector<int> seats, bool ceme) {
    return {.game = game,
            .name = name,
            .roomType = core::EnumName(game),
            .seats = std::move(seats),
            .answers = {&wire::Sat, &wire::Bought},
            .rebuyOffer = &wire::RebuyOffer,
            .answer = [ceme](TableBot& bot, const Message& message) { PlayBanker(bot, message, ceme); },
            .announced = BankerActor};
}

const AddsGameKind qiu{Banker(EnumGameType::BQiu, "bqiu", {1, 2, 3, 4, 5, 6}, false)};
const AddsGameKind ceme{Banker(EnumGameType::BCeme, "bceme", {1, 2, 3, 4, 5, 6, 7}, true)};

} // namespace
} // namespace bench
