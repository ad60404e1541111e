// The chips of a round, each drawn in flight.

#include "games/bdadu/BDaduMoney.h"

#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "table/popups/TablePopup.h"

namespace games::bdadu {

namespace {

constexpr double TextSeconds = 2;
constexpr double BankerFlightSeconds = 1;
constexpr double BankerGroupGap = 1;
constexpr double PayoutPause = 1;
constexpr double WinnerGap = 0.5;
constexpr int ChipsPerWinner = 5;
constexpr double BankerChipGap = 0.025;
// The banker's plate starts a little below its place, so that it rises over the dealer and not the top bar.
constexpr double BankerCounterLift = -0.2;

} // namespace

void BDaduMoney::Build() {
    stacks.assign(std::size_t(rules::DiceBet::Last) + 1, {});
    bankerChips = &Instantiate<PosChip>(*stackParent);
    bankerChips->node.SetPosition(PlacePosition(0));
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

void BDaduMoney::TakeBack(const BDaduData& bet) {
    PosChip& area = Area(int(bet.enumBDaduBet));
    chipFlights->Finish();
    for (int count = 0; count < OwnBetChips; ++count)
        if (Chip* chip = area.TakeTop())
            ChipPooler::Get().ResetChip(*chip);
    area.ReverseValue(bet.betValue, false, false, true);
}

void BDaduMoney::DrawBet(Vec3 from, int kind, double value, int count) {
    chipFlights->Throw(from, Area(kind), value,
                       {.count = count, .seconds = 0.5, .height = 0.2, .scatter = 0.08, .playSound = true});
    Audio::PlayOneShot(EnumSound::call);
}

void BDaduMoney::DrawChips(const BDaduData& bet, int count) {
    PosChip& area = Area(int(bet.enumBDaduBet));
    const ChipFlights::Toss toss{.count = count, .seconds = 0.5, .height = 0.7, .scatter = 0.08};
    if (IsSeatNumber(bet.sitNo) && seats->Seat(bet.sitNo).Holds(bet.conId)) {
        Player& seat = seats->Seat(bet.sitNo);
        seat.SetValue(-bet.betValue, 0, 0, true);
        chipFlights->Stake(seat, area, bet.betValue, bet.playerInHand, toss);
    } else if (seats->IsPlace(bet.sitNo)) {
        if (GuestItem* guest = seats->Place(bet.sitNo).guest)
            guest->SetValue(-bet.betValue);
        chipFlights->Throw(PlacePosition(bet.sitNo), area, bet.betValue, toss);
    }
    Audio::PlayOneShot(EnumSound::call);
}

// The banker gathers every chip of the losing areas.
void BDaduMoney::DealerWin(double total, const std::vector<EnumBDaduBet>& kinds) {
    std::vector<Ref<PosChip>> losing;
    for (const EnumBDaduBet kind : kinds)
        if (HasChips(int(kind)))
            losing.push_back(&Area(int(kind)));
    if (losing.empty())
        return;
    const Sequence gather = chipFlights->Gather(losing, *bankerChips, total);
    gather.OnComplete([this, total] {
        bankerChips->ClearStack(true);
        if (total > 0) {
            dealer->ShowHideText("BANKER TAKES $" + Util::FormatChip(total), TextSeconds);
            ShowBankerCounter(total);
        }
    });
    Audio::PlayOneShot(EnumSound::collect);
}

// New chips from the banker to each winning area, an area a second, and then every winner is paid in turn,
// area by area in the order in which the areas are first listed, whatever the order of the list: an area's
// last winner, who takes what is left on it, is the one that no winner of that area follows.
void BDaduMoney::DealerLose(double total, const std::vector<BDaduData>& listed) {
    if (listed.empty())
        return;
    std::vector<int> kinds;
    for (const BDaduData& payout : listed)
        if (!std::ranges::count(kinds, int(payout.enumBDaduBet)))
            kinds.push_back(int(payout.enumBDaduBet));
    std::vector<BDaduData> payouts = listed;
    std::ranges::stable_sort(payouts, {}, [&](const BDaduData& payout) {
        return std::ranges::find(kinds, int(payout.enumBDaduBet)) - kinds.begin();
    });
    for (std::size_t group = 0; group < kinds.size(); ++group) {
        PosChip& area = Area(kinds[group]);
        double won = 0;
        int winners = 0;
        for (const BDaduData& payout : payouts)
            if (int(payout.enumBDaduBet) == kinds[group]) {
                won += payout.winValue - payout.betValue;
                ++winners;
            }
        After(BankerGroupGap * double(group), [this, &area, won, winners] {
            // Room for every winner's five; the area holds its own chips and at least five more.
            area.SetMaxChip(area.Count() + ChipsPerWinner * winners);
            const int count = std::max(ChipsPerWinner, ChipsPerWinner * winners - area.Count());
            chipFlights->Throw(PlacePosition(0), area, won,
                               {.count = count,
                                .seconds = BankerFlightSeconds,
                                .height = 0.3,
                                .scatter = 0.25,
                                .gap = BankerChipGap});
            Audio::PlayOneShot(EnumSound::win);
        });
    }
    dealer->ShowHideText("BANKER PAYS $" + Util::FormatChip(total), TextSeconds);
    for (const BDaduData& payout : payouts)
        pendingInHand[payout.sitNo] = payout.playerInHand;
    paying.Stop();
    paying = Start(PayWinners(total, payouts));
}

// What the banker takes or pays shows on a plate at its place, as at the other tables' banks.
void BDaduMoney::ShowBankerCounter(double amount) {
    chipFlights->ShowHouseAmount(PlacePosition(0) + Vec(0, BankerCounterLift), amount);
}

Routine BDaduMoney::PayWinners(double total, std::vector<BDaduData> payouts) {
    int areas = 0;
    for (std::size_t index = 0; index < payouts.size(); ++index)
        areas += index == 0 || payouts[index].enumBDaduBet != payouts[index - 1].enumBDaduBet;
    // The last area's chips from the banker set off a second after the one before, and fly a second.
    const double bankerSeconds = BankerGroupGap * double(areas - 1) + BankerFlightSeconds;
    co_await Seconds(bankerSeconds);
    ShowBankerCounter(-total);
    co_await Seconds(PayoutPause);
    for (std::size_t index = 0; index < payouts.size(); ++index) {
        const BDaduData& payout = payouts[index];
        const bool lastOfArea =
            index + 1 == payouts.size() || payouts[index + 1].enumBDaduBet != payout.enumBDaduBet;
        PosChip& area = Area(int(payout.enumBDaduBet));
        const Sequence flight = PayOne(payout, lastOfArea ? std::max(1, area.Count()) : ChipsPerWinner);
        pendingInHand.erase(payout.sitNo);
        co_await Seconds(WinnerGap);
        while (lastOfArea && flight.IsActive())
            co_await NextFrame();
    }
}

// Each winner but an area's last takes five of its chips; a spectator's fly to the figure, which shows the
// win.
Sequence BDaduMoney::PayOne(const BDaduData& payout, int chips) {
    PosChip& area = Area(int(payout.enumBDaduBet));
    ShowOwnPayout(payout);
    const bool seated = IsSeatNumber(payout.sitNo) && seats->Seat(payout.sitNo).Holds(payout.conId);
    Player* seat = seated ? &seats->Seat(payout.sitNo) : nullptr;
    const int place = payout.sitNo;
    const double win = payout.winValue;
    return chipFlights->PayShare(area, PlacePosition(place), seat, win, payout.playerInHand, chips,
                                 [this, place, win, seat, conId = payout.conId] {
                                     if (seat) {
                                         if (seat->Holds(conId))
                                             seat->SetValue(win, 0, 0, true);
                                         return;
                                     }
                                     if (seats->IsPlace(place) && seats->Place(place).guest)
                                         seats->Place(place).guest->SetValue(win);
                                     Audio::PlayOneShot(EnumSound::chip);
                                 });
}

void BDaduMoney::ShowOwnPayout(const BDaduData& payout) {
    if (!IsUser(payout.conId))
        return;
    betController->SetInHand(payout.playerInHand);
    betController->SetWinValue(payout.winValue);
}

void BDaduMoney::ChipReset() {
    paying.Stop();
    for (const auto& [place, inHand] : std::exchange(pendingInHand, {})) {
        if (IsSeatNumber(place) && seats->Seat(place).HasPlayer())
            seats->Seat(place).SetInHand(inHand);
        if (place == PIO::userSitNo)
            betController->SetInHand(inHand);
    }
    std::vector<Ref<PosChip>> all;
    for (const Ref<PosChip>& area : stacks)
        if (area)
            all.push_back(area);
    if (bankerChips)
        all.push_back(bankerChips);
    chipFlights->Reset(all);
}

} // namespace games::bdadu
