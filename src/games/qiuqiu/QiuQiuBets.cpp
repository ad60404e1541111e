/*
 * Shows each betting action on the table: the seat's badge and timer, the dealer's line, the
 * sounds and the flying chips. Blinds and bets pass their chip flight to DimHandDuring, which
 * fades the player's tiles until it ends. Actions of the player's own seat also close the bet
 * panel, and the end of a betting round closes it for good measure along with the toggles and
 * timers.
 */
#include "games/qiuqiu/QiuQiuBets.h"

#include "app/util/Util.h"
#include "table/base/OwnSeat.h"

namespace games {

using namespace qiuqiu;

namespace {

constexpr int BlindChips = 2;
constexpr int BetChips = 3;
constexpr int AllInChips = 5;
constexpr double BlindDimSeconds = 0.1;
constexpr double BetDimSeconds = 0.2;

// Whatever is neither a call nor a raise gets the all-in sound.
std::vector<EnumSound> SoundsOf(EnumStat bet) {
    using enum EnumSound;
    return bet == EnumStat::CALL    ? std::vector{call, dcall}
           : bet == EnumStat::RAISE ? std::vector{EnumSound::raise, draise}
                                    : std::vector{dallin};
}

} // namespace

// The hand dims while the chips fly, for as long as the player holds one.
void QiuQiuBets::DimHandDuring(const Sequence& flight, double fadeSeconds) {
    if (!User::Instance || !PIO::userHasTurn)
        return;
    FadeRow(*tiles->posTurn, false, fadeSeconds);
    // The hand is checked again when the chips land, since the player may have lost it during the
    // flight, and tiles no longer held must not be faded back in.
    flight.OnComplete(Guard([this, fadeSeconds] {
        if (User::Instance && PIO::userHasTurn)
            FadeRow(*tiles->posTurn, true, fadeSeconds);
    }));
}

void QiuQiuBets::HandleBlind(const std::vector<ChipData>& blinds) {
    // With no blinds this stays an inactive sequence, and nothing dims.
    Sequence last;
    for (const ChipData& blind : blinds) {
        if (IsUser(blind.id)) {
            OwnSeat::SetAllIn(false);
            OwnSeat::SetInRound(true);
        }
        seats->Seat(blind.sitNo).SetInHand(blind.inHand);
        last = chips->DrawChip(blind.sitNo, blind.endValue, blind.inHand, BlindChips);
    }
    // Every seat's chips fly together, so the last flight ends with all of them.
    if (last.IsActive())
        DimHandDuring(last, BlindDimSeconds);
    dealer->HideDealerPanel();
    // One amount stands for the whole table, taken from the last blind in the list. An empty list
    // shows 0.
    dealer->ShowHideText("Blind $" + Util::FormatChip(blinds.empty() ? 0 : blinds.back().endValue),
                         Dealer::Sentence);
    Audio::PlayOneShot(EnumSound::blind);
}

void QiuQiuBets::HandleBet(const Bet& bet) {
    const bool allIn = bet.stat == EnumStat::ALLIN;
    seats->StopTimer(bet.sit);
    seats->SetStat(bet.sit, bet.stat);
    seats->Seat(bet.sit).SetInHand(bet.inHand);
    dealer->ShowHideText(Format("{0} {1} ${2}", bet.name, bet.stat, Util::FormatChip(bet.amount)),
                         Dealer::Sentence);
    for (const EnumSound sound : SoundsOf(bet.stat))
        Audio::PlayOneShot(sound);

    // The number of chips tells the kind of bet and not its size: 5 for an all-in and 3 for any
    // other, whatever the amount.
    const Sequence flight = chips->DrawChip(bet.sit, bet.amount, bet.inHand, allIn ? AllInChips : BetChips);
    if (PlaysAt(bet.sit)) {
        DimHandDuring(flight, BetDimSeconds);
        betController->HideBet();
    }
}

void QiuQiuBets::HandleCheck(int sit, const QString& name) {
    Audio::PlayOneShot(EnumSound::check);
    Audio::PlayOneShot(EnumSound::dcheckk);
    seats->StopTimer(sit);
    seats->SetStat(sit, EnumStat::CHECK);
    dealer->ShowHideText(name + " CHECK", Dealer::Sentence);
    if (PlaysAt(sit))
        betController->HideBet();
}

void QiuQiuBets::HandleFold(int sit, const QString& connectId, const QString& name) {
    dealer->ShowHideText(name + " FOLD", Dealer::Sentence);
    seats->SetStat(sit, EnumStat::FOLD);
    seats->StopTimer(sit);
    // Watching with a matching connection isn't enough: the player must also be seated. The answer
    // is taken before SetInRound changes the player's state, and tiles->Fold gets the same one.
    const bool own = IsUser(connectId) && IsSeated();
    if (own) {
        betController->HideBet();
        OwnSeat::SetInRound(false);
    }
    tiles->Fold(sit, own);
}

// Everything that belongs to a turn goes before the chips move to the pots, so no button or choice
// made ahead is carried into the next betting round.
void QiuQiuBets::HandleRoundStack(const Pot& pot) {
    betController->HideBet();
    betController->HideToggle();
    betController->ResetToggle();
    seats->StopTimer(SeatRing::All);
    chips->RoundChip(pot.round, pot.values);
}

} // namespace games
