// How the server bench's bots play High-Low.

#include "TableBots.h"

namespace bench {
namespace {

using protocol::Message;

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

const AddsGameKind added{{.game = protocol::EnumGameType::HighLow,
                          .name = "highlow",
                          .roomType = "HighLow",
                          .seats = {1, 2, 3, 4, 5, 6, 7},
                          .answer = PlayHighLow,
                          .announced = ActorAt({"bet"}, 2)}};

} // namespace
} // namespace bench
