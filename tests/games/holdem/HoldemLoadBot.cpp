// How the server bench's bots play Hold'em.

#include "TableBots.h"
#include "protocol/tables/Holdem.h"

namespace bench {
namespace {

using namespace protocol;
namespace wire = protocol::holdem;

void PlayHoldem(TableBot& bot, const Message& message) {
    const auto turn = Own(bot, wire::Turn, message);
    if (!turn)
        return;
    const bool canCheck = turn->Bool("check"), canCall = turn->Bool("call"), canRaise = turn->Bool("raise");
    // Counting starts at 1, so the order of the names fixes the numbers sent: Check is 2, Call 3,
    // Raise 4, AllIn 5. Moving a name would change what the service is told.
    enum { Fold = 1, Check, Call, Raise, AllIn };
    // A bot that may check skips the fold draw altogether, and so goes on to the raise draw at
    // once. When neither draw succeeds, it checks if it can, then calls, and goes all in when both
    // are refused.
    if (!canCheck && bot.random.Chance(FoldChance))
        bot.Act(Build<wire::Bet>("action"_f = int(Fold)));
    else if (canRaise && bot.random.Chance(RaiseChance))
        bot.Act(Build<wire::Bet>("action"_f = int(Raise), "raise"_f = turn->Double("smallest raise")));
    else
        bot.Act(Build<wire::Bet>("action"_f = int(canCheck ? Check : canCall ? Call : AllIn)));
}

const AddsGameKind added{{.game = EnumGameType::Texas,
                          .name = "holdem",
                          .roomType = "Texas",
                          .seats = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                          .answers = {&wire::Seated, &wire::Rebought},
                          .refusals = {&wire::SeatTaken},
                          .rebuyOffer = &wire::RebuyOffer,
                          .answer = PlayHoldem,
                          .announced = Announces({&wire::Checked, &wire::Called, &wire::Raised,
                                                  &wire::WentAllIn, &wire::Folded})}};

} // namespace
} // namespace bench
