// How the crash test's clients play Hold'em.

#include "protocol/tables/Holdem.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// Now and then a fold or a raise, and otherwise a check or a call.
class Answers final : public BotAnswers {
    void Answer(TableBot& bot, const Message& message) override {
        // Own gives a turn for some messages and nothing for the rest, and those with nothing get
        // no reply.
        const auto turn = bot.Own(holdem::Turn, message);
        if (!turn)
            return;
        const bool canCheck = turn->Bool("check"), canCall = turn->Bool("call"),
                   canRaise = turn->Bool("raise");
        // The fold is drawn first, even when a check would cost nothing, so the raise gets its
        // 0.15 from what remains: with a raise allowed, 10% fold, 13.5% raise and 76.5% check,
        // call or go all in. The actions run 1 fold, 2 check, 3 call, 4 raise, 5 all in, and the
        // last is the fallback when neither check nor call is offered.
        if (bot.Random().Chance(0.1))
            bot.Later<holdem::Bet>("action"_f = 1);
        else if (canRaise && bot.Random().Chance(0.15))
            bot.Later<holdem::Bet>("action"_f = 4, "raise"_f = turn->Double("smallest raise"));
        else
            bot.Later<holdem::Bet>("action"_f = canCheck ? 2 : canCall ? 3 : 5);
    }
};

const AddsTableKind added{{.game = EnumGameType::Texas,
                           .name = "Holdem",
                           .roomId = "texas",
                           .roomType = "Texas",
                           .seats = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                           .state = &holdem::State,
                           .seated = &holdem::Seated,
                           .dealt = &holdem::Deal,
                           .decided = &holdem::Board,
                           .zeroSum = true,
                           .taken = &holdem::Seated,
                           .refusals = {&holdem::SeatTaken},
                           .rebuyOffer = &holdem::RebuyOffer,
                           .answers = [] { return std::make_unique<Answers>(); }}};

} // namespace
} // namespace support
