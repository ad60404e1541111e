#include "games/baccarat/BaccaratMoney.h"

#include "app/util/Util.h"

namespace games {

using namespace baccarat;

namespace {

constexpr int OwnChips = 10;
constexpr int OtherChips = 3;
constexpr int PaidChips = 5;
constexpr double CollectSeconds = 1.2;
constexpr double AreaSeconds = 1;
constexpr double HouseChipGap = 0.025;
constexpr double BeforeWinnersSeconds = 1;
constexpr double WinnerSeconds = 0.5;
constexpr double AfterWinnersSeconds = 1;
// The house's plate rises from above its bank.
constexpr double HousePlateLift = 0.2;

} // namespace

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
    Audio::PlayOneShot(EnumSound::call);
    chipFlights
        ->Throw(fromPos, Stack(area), value,
                {.count = OwnChips, .seconds = 0.5, .height = 0.2, .scatter = 0.25})
        .OnComplete([this] { --running; });
}

void BaccaratMoney::DrawChips(const BaccaratData& bet) {
    if (!seats->IsPlace(bet.sitNo))
        return;
    ++running;
    PosSit& place = seats->Place(bet.sitNo);
    const ChipFlights::Toss toss{.count = OtherChips, .seconds = 0.5, .height = 0.7, .scatter = 0.25};
    Sequence flight;
    if (place.player && !IsGuestPlace(bet.sitNo)) {
        place.player->SetValue(-bet.betValue, 0, 0, true);
        flight = chipFlights->Stake(*place.player, Stack(bet.enumBaccaratBet), bet.betValue, bet.playerInHand,
                                    toss);
    } else {
        if (place.guest)
            place.guest->SetValue(-bet.betValue);
        flight = chipFlights->Throw(place.node.Position(), Stack(bet.enumBaccaratBet), bet.betValue, toss);
    }
    Audio::PlayOneShot(EnumSound::call);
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
    ++rounds;
    paying.Stop();
    std::vector<Ref<PosChip>> stacks{posDealerChip};
    for (const Ref<BaccaratArea>& area : tableBaccarat->areas)
        stacks.emplace_back(*area->stack);
    chipFlights->Reset(stacks);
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

void BaccaratMoney::DealerWin(const Collection& collection) {
    const std::vector<Ref<PosChip>> stacks = Stacks(collection.listLose);
    if (std::ranges::none_of(stacks, [](const Ref<PosChip>& stack) { return stack->Count() > 0; }))
        return;
    const Sequence flight = chipFlights->Gather(stacks, *posDealerChip, collection.total);
    ++running;
    Audio::PlayOneShot(EnumSound::collect);
    flight.OnComplete([this, inHand = collection.dealerInHand, total = collection.total] {
        posDealerChip->ClearStack(true);
        SetBank(inHand);
        if (total > 0)
            chipFlights->ShowHouseAmount(HousePlate(), total);
        --running;
    });
}

// The house pays one area a second, in the order of its first winner, with room on it for five chips a
// winner; once all are paid, each area's winners take their chips, half a second apart, and the next area's
// begin when the last of them has.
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
    auto paid = std::make_shared<std::size_t>(0);
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const Winners& winners = areas[index];
        double total = 0;
        for (const BaccaratData& winner : winners.records)
            total += winner.winValue;
        After(AreaSeconds * double(index), [this, areas, paid, total, winners, payouts, round = rounds] {
            if (round != rounds)
                return;
            PosChip& stack = Stack(winners.area);
            const int room = PaidChips * int(winners.records.size());
            stack.SetMaxChip(stack.Count() + room);
            Audio::PlayOneShot(EnumSound::win);
            chipFlights
                ->Throw(posDealerChip->Position(), stack, std::max(0.0, total - stack.CurrentValue()),
                        {.count = std::max(PaidChips, room - stack.Count()),
                         .seconds = 1,
                         .height = 0.3,
                         .scatter = 0.3,
                         .gap = HouseChipGap})
                .OnComplete([this, areas, paid, payouts, round] {
                    if (round != rounds || ++*paid < areas.size())
                        return;
                    chipFlights->ShowHouseAmount(HousePlate(), -payouts.total);
                    SetBank(payouts.dealerInHand);
                    paying.Stop();
                    paying = Start(PayWinners(areas));
                });
        });
    }
}

Routine BaccaratMoney::PayWinners(std::vector<Winners> areas) {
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
    PosChip& stack = Stack(record.enumBaccaratBet);
    if (IsUser(record.conId) && BetControllerBaccarat::Instance) {
        BetControllerBaccarat::Instance->SetInHand(record.playerInHand, false);
        BetControllerBaccarat::Instance->SetBet(record.winValue);
    }
    const int place = record.sitNo;
    if (!seats->IsPlace(place))
        return chipFlights->PayShare(stack, stack.Position(), nullptr, record.winValue, 0, chips);
    PosSit& sit = seats->Place(place);
    Player* seat =
        sit.player && !IsGuestPlace(place) && sit.player->Holds(record.conId) ? &*sit.player : nullptr;
    const double win = record.winValue;
    return chipFlights->PayShare(stack, sit.Position(), seat, win, record.playerInHand, chips,
                                 [this, place, win, seat, conId = record.conId] {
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

} // namespace games
