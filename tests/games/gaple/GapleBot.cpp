// How the crash test's clients play Gaple.

#include "protocol/tables/Gaple.h"
#include "rules/GapleMatching.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// The largest tile that may be laid.
class Answers final : public BotAnswers {
    // The hand is kept from messages alone: emptied when a round begins, filled by the deal,
    // thinned by what the room reports laid. A turn then picks from whatever is left, so a missed
    // message would show as a wrong choice.
    void Answer(TableBot& bot, const Message& message) override {
        if (Is(gaple::NewRound, message))
            tiles.clear();
        // One deal message carries tiles for several seats, so records are filtered by the bot's
        // own seat.
        if (const auto deal = As(gaple::Deal, message))
            for (int at = 0; at < deal->Records(); ++at)
                if (deal->Record(at).Int("seat") == bot.Seat())
                    tiles.push_back(deal->Record(at).Int("tile"));
        // A tile goes when the room reports it laid, not when Lay is sent, so the hand follows
        // what the room did.
        if (const auto laid = bot.Own(gaple::Laid, message))
            std::erase(tiles, laid->Int("tile"));
        // On a first move there are no ends to match, so the largest tile of the whole hand is
        // taken.
        if (const auto turn = bot.Own(gaple::Turn, message))
            bot.Later<gaple::Lay>("tile"_f =
                                      turn->Bool("first move")
                                          ? rules::CardUtil::FindBiggestInList(tiles)
                                          : rules::CardUtil::FindBiggestInList(tiles, turn->Int("top pips"),
                                                                               turn->Int("bottom pips")));
    }

    // Face numbers of the tiles in hand, kept from one message to the next.
    std::vector<int> tiles;
};

const AddsTableKind added{{.game = EnumGameType::Gaple,
                           .name = "Gaple",
                           .roomId = "13051",
                           .roomType = "Gaple",
                           .seats = {1, 3, 5, 7},
                           .state = &gaple::State,
                           .seated = &gaple::Joined,
                           .dealt = &gaple::Deal,
                           .decided = &gaple::Laid,
                           .taken = &gaple::Joined,
                           .refusals = {&gaple::Refused},
                           .rebuyOffer = &gaple::RebuyOffer,
                           .standing = &gaple::Standing,
                           .playOn = &gaple::KeepPlaying,
                           .answers = [] { return std::make_unique<Answers>(); }}};

} // namespace
} // namespace support
