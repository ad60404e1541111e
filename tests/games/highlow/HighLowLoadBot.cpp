// How the server bench's bots play High-Low.

#include "TableBots.h"
#include "protocol/tables/HighLow.h"

namespace bench {
namespace {

using namespace protocol;
namespace wire = protocol::highlow;

void PlayHighLow(TableBot& bot, const Message& message) {
    const auto turn = Own(bot, wire::Turn, message);
    if (!turn)
        return;
    const QStringList options = turn->String("options").split('~', Qt::SkipEmptyParts);
    // The room hears the choice once the table has shown the options, and half a second is to spare.
    constexpr double OptionsShownSeconds = 2;
    if (!options.empty())
        bot.Act(
            Build<wire::Choose>("option"_f = options.at(bot.random.Int(0, int(options.size()) - 1)).toInt()),
            OptionsShownSeconds);
}

const AddsGameKind added{{.game = EnumGameType::HighLow,
                          .name = "highlow",
                          .roomType = "HighLow",
                          .seats = {1, 2, 3, 4, 5, 6, 7},
                          .answers = {&wire::Sat, &wire::Rebought},
                          .refusals = {&wire::NoSeat},
                          .rebuyOffer = &wire::RebuyOffer,
                          .answer = PlayHighLow,
                          .announced = Announces({&wire::Chosen})}};

} // namespace
} // namespace bench
