// How the server bench's bots play Cus.

#include "TableBots.h"
#include "protocol/tables/Cus.h"

namespace bench {
namespace {

using namespace protocol;
namespace wire = protocol::cus;

// Lets the bench's bots play Cus from messages alone, with each bot's cards kept in its own
// bot.hand. PlayCus fills the hand from Hand, takes out cards as the room announces the bot's
// moves, and answers a turn from what is left. A turn gets no answer until a hand has arrived.
// Card text that can't be decoded counts as no cards.
rules::Cards Decoded(const QString& cards) {
    return rules::CardUtilRm::DecodeCard(cards.toStdString()).value_or(rules::Cards{});
}

void PlayCus(TableBot& bot, const Message& message) {
    // These are the values sent as move: Pass is 1, so Play is 2.
    enum { Pass = 1, Play };
    if (const auto hand = Own(bot, wire::Hand, message)) {
        bot.hand = Decoded(hand->String("cards"));
    } else if (const auto move = Own(bot, wire::Move, message);
               move && move->Int("move") == Play && move->Has("cards")) {
        for (const rules::RMCard& card : Decoded(move->String("cards")))
            std::erase(bot.hand, card);
    } else if (support::Is(wire::NewRound, message)) {
        bot.hand.clear();
    } else if (support::Is(wire::Standing, message)) {
        // Answers the offer to go on, so that the bot stays in the game for further rounds.
        bot.Send(Build<wire::KeepPlaying>());
    } else if (const auto turn = Own(bot, wire::Turn, message); turn && !bot.hand.empty()) {
        // The lowest card is always a lawful lead; following, the bot passes.
        if (!turn->Bool("leads")) {
            bot.Act(Build<wire::Play>("move"_f = int(Pass)));
            return;
        }
        const rules::RMCard lowest = std::ranges::min(bot.hand, {}, &rules::RMCard::Value);
        // The span covers just the one local card, which is encoded to text before Act is called.
        bot.Act(Build<wire::Play>(
            "move"_f = int(Play),
            "cards"_f = QString::fromStdString(rules::CardUtilRm::EncodeCard(std::span(&lowest, 1)))));
    }
}

const AddsGameKind added{{.game = EnumGameType::Cus,
                          .name = "cus",
                          .roomType = "Cus",
                          .seats = {1, 2, 3, 4},
                          .answers = {&wire::Joined, &wire::Bought},
                          .refusals = {&wire::NoSeat},
                          .rebuyOffer = &wire::RebuyOffer,
                          .answer = PlayCus,
                          .announced = Announces({&wire::Move})}};

} // namespace
} // namespace bench
