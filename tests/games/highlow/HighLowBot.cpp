// How the crash test's clients play High-Low.

#include "protocol/tables/HighLow.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// Any option on offer.
class Answers final : public BotAnswers {
    // Replies only when bot.Own yields a turn from the message; any other message falls through
    // with nothing queued.
    void Answer(TableBot& bot, const Message& message) override {
        const auto turn = bot.Own(highlow::Turn, message);
        if (!turn)
            return;
        // Each option ends with '~', so "0~2~6~" splits into three parts and an empty one. Were
        // the empty part kept, toInt() would read it as 0 and option 0 would be drawn too often.
        const QStringList options = turn->String("options").split('~', Qt::SkipEmptyParts);
        // An empty list would make the upper bound -1 and leave at() nothing to return.
        if (!options.isEmpty())
            bot.Later<highlow::Choose>("option"_f =
                                           options.at(bot.Random().Int(0, int(options.size()) - 1)).toInt());
    }
};

// Sat serves as both seated and taken.
const AddsTableKind added{{.game = EnumGameType::HighLow,
                           .name = "HighLow",
                           .roomId = "highlow",
                           .roomType = "HighLow",
                           .seats = {1, 2, 3, 4, 5, 6, 7},
                           .state = &highlow::State,
                           .seated = &highlow::Sat,
                           .dealt = &highlow::Turn,
                           .decided = &highlow::Passed,
                           .taken = &highlow::Sat,
                           .refusals = {&highlow::NoSeat},
                           .rebuyOffer = &highlow::RebuyOffer,
                           .answers = [] { return std::make_unique<Answers>(); }}};

} // namespace
} // namespace support
