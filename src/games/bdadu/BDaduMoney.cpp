// The chips of a round, each drawn in flight.

#include "games/bdadu/BDaduMoney.h"

#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "table/popups/TablePopup.h"

namespace games::bdadu {

namespace {

// The banker's value stays, then fades.
constexpr double BankerValueSeconds = 3;
constexpr double BankerFadeSeconds = 2;
constexpr double BankerGroupGap = 1;
constexpr double PayoutPause = 1;
constexpr double WinnerGap = 0.5;
constexpr int ChipsPerWinner = 5;
constexpr double BankerChipGap = 0.025;
// The banker's plate starts a little below its place, so that it rises over the dealer and not the top bar.
constexpr double BankerCounterLift = -0.2;

} // namespace

// A winner lights up as the first of their chips arrives, and the chips go home among the table's sprites.
void BDaduMoney::Build() {
    stacks.assign(std::size_t(rules::DiceBet::Last) + 1, {});
    chipFlights->effectOnFirstLanding = true;
    chipFlights->homeLayer = EnumOrderLayer::Sprite;
}

// Fifty stacks are more than a table builds in one go for a round that may use a few.
PosChip& BDaduMoney::Area(int kind) {
    Ref<PosChip>& stack = stacks.at(std::size_t(kind));
    if (!stack) {
        stack = &Instantiate<PosChip>(*stackParent);
        stack->node.SetPosition(board->Area(kind)->Position());
    }
    return *stack;
}

// What a reset or the banker has already taken off the area is not taken off again: its label would go below
// nothing, and the next chips would count up from there.
void BDaduMoney::TakeBack(const BDaduData& bet) {
    PosChip& area = Area(int(bet.enumBDaduBet));
    chipFlights->Finish();
    for (int count = 0; count < OwnBetChips; ++count)
        if (Chip* chip = area.TakeTop())
            ChipPooler::Get().ResetChip(*chip);
    area.ReverseValue(std::max(0.0, std::min(bet.betValue, area.CurrentValue())), false, false, true);
}

// The own bet's chips come to rest on the area's centre, as every other bet's do.
void BDaduMoney::DrawBet(Vec3 from, int kind, double value, int count) {
    chipFlights->Pitch(from, Area(kind), value, count, Vec(0, 0));
}

// Another place's bet, and the own panel's chips in hand where it is the player's.
void BDaduMoney::DrawChips(const BDaduData& bet, int count) {
    if (!seats->IsPlace(bet.sitNo))
        return;
    if (IsUser(bet.conId))
        betController->SetInHand(bet.playerInHand);
    chipFlights->PitchBet(seats->Place(bet.sitNo), IsSeatNumber(bet.sitNo), Area(int(bet.enumBDaduBet)),
                          bet.betValue, bet.playerInHand, count, 0);
}

// The banker gathers every chip of the losing areas, area by area from the top chip down: its counter counts
// each one in as it lands, and an area's label goes as its bottom chip sets off.
void BDaduMoney::DealerWin(double total, const std::vector<EnumBDaduBet>& kinds) {
    std::vector<Ref<PosChip>> losing;
    for (const EnumBDaduBet kind : kinds)
        if (HasChips(int(kind)))
            losing.push_back(&Area(int(kind)));
    if (losing.empty())
        return;
    WinPanel& counter = chipFlights->HouseCounter(BankerAt());
    chipFlights->Collect(losing, PlacePosition(0), BankerChipGap,
                         [this, &counter, total](int index, int count) {
                             counter.StepValue(total / count);
                             Audio::PlayOneShot(EnumSound::chip);
                             if (index + 1 < count)
                                 return;
                             WinPooler::Get().ResetItem(counter);
                             ShowBankerValue(total);
                         });
}

// New chips from the banker to each listed area, an area a second and at least five each, and then every
// winner is paid in turn, area by area in the list's order: an area's last winner, who takes what is left on
// it, is the one that no winner of that area follows. A payout on an area that is not listed is left out; an
// area listed with no winner keeps the banker's chips until the board is cleared.
void BDaduMoney::DealerLose(double total, const std::vector<EnumBDaduBet>& listed,
                            const std::vector<BDaduData>& listedPayouts) {
    std::vector<EnumBDaduBet> kinds;
    for (const EnumBDaduBet kind : listed)
        AddOnce(kinds, kind);
    if (kinds.empty())
        return;
    std::vector<BDaduData> payouts;
    std::vector<Sequence> groups;
    for (std::size_t group = 0; group < kinds.size(); ++group) {
        PosChip& area = Area(int(kinds[group]));
        // The label counts up by what the area's bets won over their stakes, so that it ends at 0 once the
        // last winner has taken every chip: counted up by the whole returns, it would keep showing the stakes
        // on an emptied area.
        double won = 0;
        int winners = 0;
        for (const BDaduData& payout : listedPayouts)
            if (payout.enumBDaduBet == kinds[group]) {
                payouts.push_back(payout);
                won += payout.winValue - payout.betValue;
                ++winners;
            }
        // Room for every winner's five; the area holds its own chips and at least five more.
        area.SetMaxChip(area.Count() + ChipsPerWinner * winners);
        const int count = std::max(ChipsPerWinner, ChipsPerWinner * winners - area.Count());
        groups.push_back(chipFlights->Deliver(PlacePosition(0), area, won, count,
                                              BankerGroupGap * double(group), BankerChipGap));
    }
    paying.Stop();
    SettlePending();
    for (const BDaduData& payout : payouts)
        pending.Owe(payout.sitNo, payout.conId, payout.playerInHand);
    paying = Start(PayWinners(total, payouts, groups));
}

// The banker's counter and value rise over the dealer, not the top bar.
Vec3 BDaduMoney::BankerAt() const {
    return PlacePosition(0) + Vec(0, BankerCounterLift);
}

// What the banker took or paid in the end, as a seat shows its win or loss.
void BDaduMoney::ShowBankerValue(double amount) {
    chipFlights->ShowHouseAmount(BankerAt(), amount, BankerValueSeconds, BankerFadeSeconds);
}

Routine BDaduMoney::PayWinners(double total, std::vector<BDaduData> payouts, std::vector<Sequence> groups) {
    // Once every area has the banker's chips.
    while (std::ranges::any_of(groups, &Sequence::IsActive))
        co_await NextFrame();
    ShowBankerValue(-total);
    co_await Seconds(PayoutPause);
    for (std::size_t index = 0; index < payouts.size(); ++index) {
        const BDaduData& payout = payouts[index];
        const bool lastOfArea =
            index + 1 == payouts.size() || payouts[index + 1].enumBDaduBet != payout.enumBDaduBet;
        const int chips = lastOfArea ? std::max(1, Area(int(payout.enumBDaduBet)).Count()) : ChipsPerWinner;
        PayOne(payout, chips);
        pending.Begin(payout.sitNo, payout.playerInHand);
        // The area's next winner follows half a second later; the next area, once the last chip of this one
        // has left it.
        co_await Seconds(lastOfArea ? ChipFlights::ChipDelay * (chips - 1) + ChipFlights::LeapSeconds
                                    : WinnerGap);
    }
    co_await Seconds(PayoutPause);
}

// Each winner but an area's last takes five of its chips; a spectator's fly to the figure, which shows the
// win.
Sequence BDaduMoney::PayOne(const BDaduData& payout, int chips) {
    PosChip& area = Area(int(payout.enumBDaduBet));
    const bool seated = IsSeatNumber(payout.sitNo) && seats->Seat(payout.sitNo).Holds(payout.conId);
    Player* seat = seated ? &seats->Seat(payout.sitNo) : nullptr;
    const int place = payout.sitNo;
    const double win = payout.winValue;
    const bool own = IsUser(payout.conId);
    const Sequence flight = chipFlights->PayShare(area, PlacePosition(place), seat, win, payout.playerInHand,
                                                  chips, [this, place, win, seat, own, conId = payout.conId] {
                                                      if (own)
                                                          betController->SetWinValue(win);
                                                      if (seat) {
                                                          if (seat->Holds(conId))
                                                              seat->SetValue(win, 0, 0, true);
                                                          return;
                                                      }
                                                      if (seats->IsPlace(place) && seats->Place(place).guest)
                                                          seats->Place(place).guest->SetValue(win);
                                                      Audio::PlayOneShot(EnumSound::chip);
                                                  });
    if (own)
        flight.InsertCallback(ChipFlights::ChipDelay * (chips - 1) + ChipFlights::LeapSeconds,
                              [this, inHand = payout.playerInHand] {
                                  if (const auto shown = pending.OwnLanding(inHand))
                                      betController->SetInHand(*shown);
                              });
    if (seat)
        flight.OnComplete([this, place, seat, conId = payout.conId] { pending.Landed(place, *seat, conId); });
    return flight;
}

// What the payouts cut short still owe, by a reset or by the next payout: left as they were, the seats and
// the own panel would go on showing the chips from before them.
void BDaduMoney::SettlePending() {
    pending.Settle(*seats, [this](double inHand) { betController->SetInHand(inHand); });
}

void BDaduMoney::ChipReset() {
    paying.Stop();
    SettlePending();
    std::vector<Ref<PosChip>> all;
    for (const Ref<PosChip>& area : stacks)
        if (area)
            all.push_back(area);
    chipFlights->Reset(all);
    pending.Clear();
}

} // namespace games::bdadu
