/*
 * Turns each action that the room reports into what the table shows. A handler stops the seat's
 * timer, sets its sign, lets the dealer say the name and action, and starts the chips or the fold.
 * When the action is the player's own, it also closes the bet panel and, for an all-in or a fold,
 * updates OwnSeat.
 */
#include "games/holdem/HoldemActions.h"

#include "app/util/Util.h"
#include "table/base/OwnSeat.h"

namespace games {

using namespace holdem;

namespace {
constexpr int BetChips = 3;
constexpr int AllInChips = 5;
constexpr double TextSeconds = 2;
} // namespace

void HoldemActions::SetStatSit(int sit, EnumStat stat) {
    // An empty seat gets no sign, as when an action arrives for a player who has left.
    if (seats->Seat(sit).HasPlayer())
        seats->Seat(sit).SetStat(stat);
}

void HoldemActions::ClearStat(bool resetFold) {
    for (const int sit : seats->Numbers())
        seats->Seat(sit).ClearStat(resetFold, true);
}

void HoldemActions::HandleCall(const Action& action, bool raise) {
    const int sit = action.sitNo;
    seats->StopTimer(sit);
    SetStatSit(sit, raise ? EnumStat::RAISE : EnumStat::CALL);
    seats->Seat(sit).SetInHand(action.inHand);
    // NameAt checks its index and throws for a seat above HighestSeat.
    dealer->ShowHideText(NameAt(sit) + (raise ? " RAISE $" : " CALL $") + Util::FormatChip(action.amount),
                         TextSeconds);
    // The sounds are tied to the start of the chips' flight, not to the arrival of the message.
    chips->DrawChip(sit, action.amount, action.inHand, BetChips).OnStart([raise] {
        Audio::PlayOneShot(raise ? EnumSound::raise : EnumSound::call);
        Audio::PlayOneShot(raise ? EnumSound::draise : EnumSound::dcall);
    });
    // OnBet has already hidden the panel after a tap; this also closes it when the action came
    // without one.
    if (IsUser(action.conId))
        betController->HideBet();
}

void HoldemActions::HandleAllIn(const Action& action) {
    const int sit = action.sitNo;
    seats->StopTimer(sit);
    SetStatSit(sit, EnumStat::ALLIN);
    // An all-in leaves nothing by definition, so 0 is shown without reading action.inHand.
    seats->Seat(sit).SetInHand(0);
    dealer->ShowHideText(NameAt(sit) + " ALLIN $" + Util::FormatChip(action.amount), TextSeconds);
    chips->DrawChip(sit, action.amount, 0, AllInChips).OnStart([] { Audio::PlayOneShot(EnumSound::dallin); });
    if (IsUser(action.conId)) {
        OwnSeat::SetAllIn(true);
        betController->HideBet();
    }
}

void HoldemActions::HandleCheck(const Action& action) {
    seats->StopTimer(action.sitNo);
    dealer->ShowHideText(NameAt(action.sitNo) + " CHECK", TextSeconds);
    SetStatSit(action.sitNo, EnumStat::CHECK);
    Audio::PlayOneShot(EnumSound::check);
    Audio::PlayOneShot(EnumSound::dcheckk);
    if (IsUser(action.conId))
        betController->HideBet();
}

// Needs only the seat number and leaves the dealer silent, so a fold can be shown without an
// Action; HandleFold adds the words and the player's own state.
void HoldemActions::Fold(int sit) {
    seats->StopTimer(sit);
    SetStatSit(sit, EnumStat::FOLD);
    seats->Seat(sit).SetDisabled(true);
    cards->Fold(sit);
    Audio::PlayOneShot(EnumSound::dfold);
    Audio::PlayOneShot(EnumSound::fold);
}

void HoldemActions::HandleFold(const Action& action) {
    dealer->ShowHideText(NameAt(action.sitNo) + " FOLD", TextSeconds);
    Fold(action.sitNo);
    if (IsUser(action.conId)) {
        // Drops the cards gathered for the best hand, so that the folded hand no longer shows on
        // the panel.
        betController->ResetHand();
        betController->HideBet();
        OwnSeat::SetInRound(false);
    }
}

} // namespace games
