// How the server bench's bots play Hold'em.

#include "TableBots.h"

namespace bench {
namespace {

using protocol::Message;

void PlayHoldem(TableBot& bot, const Message& message) {
    if (message.Type() != "bet" || !Own(bot, message, 2))
        return;
    const bool canCheck = At(message).Bool(6), canCall = At(message).Bool(7), canRaise = At(message).Bool(8);
    enum { Fold = 1, Check, Call, Raise, AllIn };
    if (!canCheck && bot.random.Chance(FoldChance))
        bot.Act(Message("bet", int(Fold), 0.0));
    else if (canRaise && bot.random.Chance(RaiseChance))
        bot.Act(Message("bet", int(Raise), At(message).Double(5)));
    else
        bot.Act(Message("bet", int(canCheck ? Check : canCall ? Call : AllIn), 0.0));
}

const AddsGameKind added{{.game = protocol::EnumGameType::Texas,
                          .name = "holdem",
                          .roomType = "Texas",
                          .seats = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                          .answer = PlayHoldem,
                          .announced = ActorAt({"chk", "cal", "rai", "all", "fol"}, 2)}};

} // namespace
} // namespace bench
