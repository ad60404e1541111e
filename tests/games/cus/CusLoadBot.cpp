// How the server bench's bots play Cus.

#include "TableBots.h"

namespace bench {
namespace {

using protocol::Message;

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

const AddsGameKind added{{.game = protocol::EnumGameType::Cus,
                          .name = "cus",
                          .roomType = "Cus",
                          .seats = {1, 2, 3, 4},
                          .answer = PlayCus,
                          .announced = ActorAt({"bet"}, 2)}};

} // namespace
} // namespace bench
