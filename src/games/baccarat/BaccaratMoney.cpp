#include "games/baccarat/BaccaratMoney.h"

#include "app/util/Util.h"

namespace games {

using namespace baccarat;

namespace {

constexpr int OwnChips = 10;
constexpr int OtherChips = 3;
constexpr int PaidChips = 5;
constexpr double AreaSeconds = 1;
constexpr double DealerChipGap = 0.05;
constexpr double HouseChipGap = 0.025;
// The dealer's payment stays, then fades.
constexpr double DealerValueSeconds = 3;
constexpr double DealerFadeSeconds = 2;
constexpr double BeforeWinnersSeconds = 1;
constexpr double WinnerSeconds = 0.5;
constexpr double AfterWinnersSeconds = 1;
// The house's plate rises from above its bank.
constexpr double HousePlateLift = 0.2;

} // namespace

// A winner lights up as the first of their chips arrives, and the chips go home among the table's sprites.
void BaccaratMoney::OnCreated() {
    SetMaxChip();
    chipFlights->effectOnFirstLanding = true;
    chipFlights->homeLayer = EnumOrderLayer::Sprite;
}

// How far from an area's centre a bet's chips land: across the long side bets, around the others.
Vec3 BaccaratMoney::ChipReach(EnumBaccaratBet area) {
    using enum EnumBaccaratBet;
    const bool sideBet = area == betDraw || area == betQiuQiu || area == betTwin || area == betSix;
    return sideBet ? Vec(0.65, 0) : Vec(0.2, 0.2);
}

PosChip& BaccaratMoney::Stack(EnumBaccaratBet area) const {
    return *tableBaccarat->Area(area)->stack;
}

std::vector<Ref<PosChip>> BaccaratMoney::Stacks(const std::vector<EnumBaccaratBet>& areas) const {
    std::vector<Ref<PosChip>> stacks;
    for (const EnumBaccaratBet area : areas)
        if (BaccaratArea* found = tableBaccarat->Area(area))
            stacks.emplace_back(*found->stack);
    return stacks;
}

void BaccaratMoney::SetBank(double inHand) {
    bankText->SetText("BANK $" + Util::FormatNumber(inHand, 0));
}

void BaccaratMoney::DrawBet(Vec3 fromPos, EnumBaccaratBet area, double value) {
    ++running;
    chipFlights->Pitch(fromPos, Stack(area), value, OwnChips, ChipReach(area)).OnComplete([this] {
        --running;
    });
}

void BaccaratMoney::DrawChips(const BaccaratData& bet) {
    if (!seats->IsPlace(bet.sitNo))
        return;
    ++running;
    const Vec3 reach = ChipReach(bet.enumBaccaratBet);
    const Sequence flight =
        chipFlights->PitchBet(seats->Place(bet.sitNo), !IsGuestPlace(bet.sitNo), Stack(bet.enumBaccaratBet),
                              bet.betValue, bet.playerInHand, OtherChips, reach.x(), reach.y());
    flight.OnComplete([this] { --running; });
}

void BaccaratMoney::TakeBack(EnumBaccaratBet area, double value) {
    if (BaccaratArea* found = tableBaccarat->Area(area)) {
        chipFlights->Finish();
        PosChip& stack = *found->stack;
        for (int taken = 0; taken < OwnChips; ++taken)
            if (Chip* chip = stack.TakeTop())
                ChipPooler::Get().ResetChip(*chip);
        stack.ReverseValue(value, false, false, true);
    }
}

void BaccaratMoney::ChipReset() {
    SettlePending();
    paying.Stop();
    std::vector<Ref<PosChip>> stacks{posDealerChip};
    for (const Ref<BaccaratArea>& area : tableBaccarat->areas)
        stacks.emplace_back(*area->stack);
    chipFlights->Reset(stacks);
    pending.Clear();
    SetMaxChip();
    running = 0;
}

// The side bets hold 10 chips, the two sides 50 and the nines and zeros 5. The twin areas keep what the
// last payout made room for.
void BaccaratMoney::SetMaxChip() {
    using enum EnumBaccaratBet;
    for (const auto& [areas, max] : {std::pair{std::vector{betDraw, betQiuQiu, betTwin, betSix}, 10},
                                     {std::vector{betPlayer, betBanker}, 50},
                                     {std::vector{betPlayer9, betBanker9, betPlayer0, betBanker0}, 5}})
        for (const EnumBaccaratBet area : areas)
            Stack(area).SetMaxChip(max);
}

Vec3 BaccaratMoney::HousePlate() const {
    return posDealerChip->Position() + Vec(0, HousePlateLift);
}

// A seat that holds the bank counts on its own figure; the house on its counter over its bank.
Player* BaccaratMoney::DealerSeat(int dealerSit) const {
    if (dealerSit == HousePlace || IsGuestPlace(dealerSit) || !seats->IsSeat(dealerSit))
        return nullptr;
    Player& seat = seats->Seat(dealerSit);
    return seat.HasPlayer() ? &seat : nullptr;
}

Vec3 BaccaratMoney::DealerAt(int dealerSit) const {
    const Player* seat = DealerSeat(dealerSit);
    return seat ? seat->Position() : posDealerChip->Position();
}

void BaccaratMoney::ShowDealerInHand(int dealerSit, double inHand) {
    if (Player* seat = DealerSeat(dealerSit))
        seat->SetInHand(inHand);
    else
        SetBank(inHand);
}

// The dealer gathers every chip of the losing areas, area by area from the top chip down, counting each in
// as it lands; an area's label goes as its bottom chip sets off.
void BaccaratMoney::DealerWin(const Collection& collection) {
    const std::vector<Ref<PosChip>> stacks = Stacks(collection.listLose);
    if (std::ranges::none_of(stacks, [](const Ref<PosChip>& stack) { return stack->Count() > 0; }))
        return;
    ++running;
    // Until the chips are home a reset settles the dealer's chips, and a top-up of a dealer's seat told
    // meanwhile stands over them.
    pending.Owe(collection.dealerSit, {}, collection.dealerInHand);
    Player* seat = DealerSeat(collection.dealerSit);
    WinPanel& counter = seat ? WinPooler::Get().GetPooledItem() : chipFlights->HouseCounter(HousePlate());
    chipFlights
        ->Collect(stacks, DealerAt(collection.dealerSit), DealerChipGap,
                  [this, seat, &counter, collection](int index, int count) {
                      if (seat)
                          return seat->SetWinPanel(
                              counter, index, count, collection.total,
                              pending.Home(collection.dealerSit, collection.dealerInHand));
                      counter.StepValue(collection.total / count);
                      Audio::PlayOneShot(EnumSound::chip);
                      if (index + 1 < count)
                          return;
                      // The counter leaves as a seat's does, and the bank shows what it holds now.
                      WinPooler::Get().ResetItem(counter);
                      chipFlights->ShowHouseAmount(HousePlate(), collection.total);
                  })
        .OnComplete([this, collection] {
            pending.Begin(collection.dealerSit, collection.dealerInHand);
            ShowDealerInHand(collection.dealerSit,
                             pending.Home(collection.dealerSit, collection.dealerInHand));
            --running;
        });
}

// The dealer pays one area a second, in the order of its first winner, with room on it for five chips a
// winner; once every area has its chips, each area's winners take theirs, half a second apart, and the next
// area's begin when the last of them has.
void BaccaratMoney::DealerLose(const Payouts& payouts) {
    std::vector<Winners> areas;
    for (const BaccaratData& record : payouts.records) {
        auto area = std::ranges::find(areas, record.enumBaccaratBet, &Winners::area);
        if (area == areas.end())
            area = areas.insert(areas.end(), {record.enumBaccaratBet, {}});
        area->records.push_back(record);
    }
    if (areas.empty())
        return;
    ++running;
    std::vector<Sequence> deliveries;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const Winners& winners = areas[index];
        PosChip& stack = Stack(winners.area);
        // The label counts up to the area's whole payout rather than by it, so that it ends at 0 once the
        // last winner has taken every chip: counted up by the payout, it would keep showing the stakes on an
        // emptied area.
        double won = 0;
        for (const BaccaratData& winner : winners.records)
            won += winner.winValue;
        const int room = PaidChips * int(winners.records.size());
        stack.SetMaxChip(stack.Count() + room);
        deliveries.push_back(chipFlights->Deliver(
            DealerAt(payouts.dealerSit), stack, std::max(0.0, won - stack.CurrentValue()),
            std::max(PaidChips, room - stack.Count()), AreaSeconds * double(index), HouseChipGap));
    }
    SettlePending();
    paying.Stop();
    for (const BaccaratData& record : payouts.records)
        pending.Owe(record.sitNo, record.conId, record.playerInHand);
    pending.Owe(payouts.dealerSit, {}, payouts.dealerInHand);
    paying = Start(PayWinners(payouts, areas, deliveries));
}

// A payout cut short, by a reset or by the next payout, still leaves every place's chips in hand at what the
// room counts: stopped there, the winners not yet reached would go on showing what they held before.
void BaccaratMoney::SettlePending() {
    pending.Settle(
        *seats,
        [](double inHand) {
            if (BetControllerBaccarat::Instance)
                BetControllerBaccarat::Instance->SetInHand(inHand, false);
        },
        [this](const PendingChips::Owed& dealer) { ShowDealerInHand(dealer.place, dealer.inHand); });
}

Routine BaccaratMoney::PayWinners(Payouts payouts, std::vector<Winners> areas,
                                  std::vector<Sequence> deliveries) {
    while (std::ranges::any_of(deliveries, &Sequence::IsActive))
        co_await NextFrame();
    if (Player* seat = DealerSeat(payouts.dealerSit))
        seat->SetValue(-payouts.total, DealerValueSeconds, DealerFadeSeconds, true);
    else
        chipFlights->ShowHouseAmount(HousePlate(), -payouts.total, DealerValueSeconds, DealerFadeSeconds);
    if (const auto shown = pending.Landing(payouts.dealerSit, payouts.dealerInHand))
        ShowDealerInHand(payouts.dealerSit, *shown);
    pending.Begin(payouts.dealerSit, payouts.dealerInHand);
    co_await Seconds(BeforeWinnersSeconds);
    for (const Winners& winners : areas) {
        Sequence last;
        for (std::size_t index = 0; index < winners.records.size(); ++index) {
            if (index > 0)
                co_await Seconds(WinnerSeconds);
            const bool isLast = index + 1 == winners.records.size();
            last = PayWinner(winners.records[index],
                             isLast ? std::max(1, Stack(winners.area).Count()) : PaidChips);
        }
        while (last.IsActive())
            co_await NextFrame();
    }
    co_await Seconds(AfterWinnersSeconds);
    --running;
}

Sequence BaccaratMoney::PayWinner(const BaccaratData& record, int chips) {
    pending.Begin(record.sitNo, record.playerInHand);
    PosChip& stack = Stack(record.enumBaccaratBet);
    const bool own = IsUser(record.conId) && BetControllerBaccarat::Instance;
    const int place = record.sitNo;
    const double win = record.winValue;
    Sequence flight;
    Player* seat = nullptr;
    if (!seats->IsPlace(place)) {
        flight = chipFlights->PayShare(stack, stack.Position(), nullptr, win, 0, chips);
    } else {
        PosSit& sit = seats->Place(place);
        seat = sit.player && !IsGuestPlace(place) && sit.player->Holds(record.conId) ? &*sit.player : nullptr;
        flight = chipFlights->PayShare(stack, sit.Position(), seat, win, record.playerInHand, chips,
                                       [this, place, win, seat, own, conId = record.conId] {
                                           if (own && BetControllerBaccarat::Instance)
                                               BetControllerBaccarat::Instance->SetBet(win);
                                           if (seat) {
                                               if (seat->Holds(conId))
                                                   seat->SetValue(win, 0, 0, true);
                                               return;
                                           }
                                           if (GuestItem* guest = seats->Place(place).guest)
                                               guest->SetValue(win);
                                           Audio::PlayOneShot(EnumSound::chip);
                                       });
    }
    // The own chips in hand change as the last chip sets off for the winner.
    if (own)
        flight.InsertCallback(ChipFlights::ChipDelay * (chips - 1) + ChipFlights::LeapSeconds,
                              [this, inHand = record.playerInHand] {
                                  const auto shown = pending.OwnLanding(inHand);
                                  if (shown && BetControllerBaccarat::Instance)
                                      BetControllerBaccarat::Instance->SetInHand(*shown, false);
                              });
    if (seat)
        flight.OnComplete([this, place, seat, conId = record.conId] { pending.Landed(place, *seat, conId); });
    return flight;
}

} // namespace games
