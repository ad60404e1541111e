// How the server bench's bots play Gaple.

#include "TableBots.h"
#include "protocol/tables/Gaple.h"
#include "rules/GapleMatching.h"

namespace bench {
namespace {

using namespace protocol;
namespace wire = protocol::gaple;

// The function keeps nothing itself: seat and tiles live in the bot, so one function can serve
// many bots. A message takes the first branch that matches, and the branches lean on the room's
// order: round, antes, deal, turns.
void PlayGaple(TableBot& bot, const Message& message) {
    if (support::Is(wire::State, message) || support::Is(wire::NewRound, message)) {
        // Seat 0 stands for no seat. It is set again from the antes, before the deal needs it.
        bot.seat = 0;
        bot.tiles.clear();
    } else if (const auto antes = support::As(wire::Antes, message)) {
        // The seat is found by connection id. A bot that is not among the antes keeps seat 0 and
        // so takes no tiles from the deal.
        for (int at = 0; at < antes->Records(); ++at)
            if (const Fields ante = antes->Record(at); ante.String("conId") == bot.Id())
                bot.seat = ante.Int("seat");
    } else if (const auto deal = support::As(wire::Deal, message)) {
        for (int at = 0; at < deal->Records(); ++at)
            if (const Fields tile = deal->Record(at); bot.seat != 0 && tile.Int("seat") == bot.seat)
                bot.tiles.push_back(tile.Int("tile"));
    } else if (const auto laid = Own(bot, wire::Laid, message)) {
        std::erase(bot.tiles, laid->Int("tile"));
    } else if (const auto passed = Own(bot, wire::Passed, message)) {
        // A passed tile leaves the hand like a laid one. If its face is not in the hand, as with a
        // hidden one, nothing is erased.
        std::erase(bot.tiles, passed->Int("tile"));
    } else if (support::Is(wire::Standing, message)) {
        bot.Send(Build<wire::KeepPlaying>());
    } else if (const auto turn = Own(bot, wire::Turn, message)) {
        // With no tile that fits, the room passes for the player.
        const int tile = turn->Bool("first move")
                             ? rules::CardUtil::FindBiggestInList(bot.tiles)
                             : rules::CardUtil::FindBiggestInList(bot.tiles, turn->Int("top pips"),
                                                                  turn->Int("bottom pips"));
        if (tile >= 0)
            bot.Act(Build<wire::Lay>("tile"_f = tile));
    }
}

const AddsGameKind added{{.game = EnumGameType::Gaple,
                          .name = "gaple",
                          .roomType = "Gaple",
                          .seats = {1, 3, 5, 7},
                          .refusals = {&wire::Refused},
                          .rebuyOffer = &wire::RebuyOffer,
                          .answer = PlayGaple,
                          .announced = Announces({&wire::Laid, &wire::Passed})}};

} // namespace
} // namespace bench
