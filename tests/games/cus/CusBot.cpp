// How the crash test's clients play Cus.

#include "protocol/tables/Cus.h"
#include "rules/RMCard.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// The lowest card to lead, and otherwise a pass.
class Answers final : public BotAnswers {
    // Follows the bot's hand through the messages and answers its turns from it. The checks run in
    // order on each message, so the hand is up to date before a turn is considered.
    void Answer(TableBot& bot, const Message& message) override {
        const auto decode = [](const Fields& fields) {
            // Text that can't be decoded gives an empty hand, and with that no answer, instead of
            // an error.
            return rules::CardUtilRm::DecodeCard(fields.String("cards").toStdString())
                .value_or(rules::Cards{});
        };
        // Cards left from the last round must go, or a turn that came before the new hand would be
        // answered with them.
        if (Is(cus::NewRound, message))
            cards.clear();
        if (const auto dealt = bot.Own(cus::Hand, message))
            cards = decode(*dealt);
        // Only move 2 carries played cards; a pass leaves the hand as it is.
        if (const auto move = bot.Own(cus::Move, message);
            move && move->Int("move") == 2 && move->Has("cards"))
            for (const rules::RMCard& card : decode(*move))
                std::erase(cards, card);
        // The check for an empty hand also protects the minimum below, which needs at least one
        // card.
        if (const auto turn = bot.Own(cus::Turn, message); turn && !cards.empty()) {
            // The lowest card is always a lawful lead.
            const rules::RMCard lowest = std::ranges::min(cards, {}, &rules::RMCard::Value);
            if (turn->Bool("leads"))
                bot.Later<cus::Play>("move"_f = 2, "cards"_f = QString::fromStdString(
                                                       rules::CardUtilRm::EncodeCard(std::array{lowest})));
            else
                bot.Later<cus::Play>("move"_f = 1);
        }
    }

    // The cards still held, as far as the room has announced; sending a play does not change them.
    rules::Cards cards;
};

const AddsTableKind added{{.game = EnumGameType::Cus,
                           .name = "Cus",
                           .roomId = "227051",
                           .roomType = "Cus",
                           .seats = {1, 2, 3, 4},
                           .state = &cus::State,
                           .seated = &cus::Joined,
                           .dealt = &cus::Hand,
                           .decided = &cus::Cleared,
                           .zeroSum = true,
                           .taken = &cus::Joined,
                           .refusals = {&cus::NoSeat},
                           .rebuyOffer = &cus::RebuyOffer,
                           .standing = &cus::Standing,
                           .playOn = &cus::KeepPlaying,
                           .answers = [] { return std::make_unique<Answers>(); }}};

} // namespace
} // namespace support
