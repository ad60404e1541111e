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
constexpr double BeforeWinnersSeconds = 1.5;
constexpr double WinnerSeconds = 0.5;
constexpr double GuestFlightSeconds = 1;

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
    std::vector<Ref<PosChip>> stacks{posDealerChip};
    for (const Ref<BaccaratArea>& area : tableBaccarat->areas)
        stacks.emplace_back(*area->stack);
    chipFlights->Reset(stacks);
    running = 0;
}

void BaccaratMoney::DealerWin(const Collection& collection) {
    const std::vector<Ref<PosChip>> stacks = Stacks(collection.listLose);
    if (std::ranges::none_of(stacks, [](const Ref<PosChip>& stack) { return stack->Count() > 0; }))
        return;
    const Sequence flight = chipFlights->Gather(stacks, *posDealerChip, collection.total);
    ++running;
    Audio::PlayOneShot(EnumSound::collect);
    flight.OnComplete([this, inHand = collection.dealerInHand] {
        posDealerChip->ClearStack(true);
        SetBank(inHand);
        --running;
    });
}

// The house pays one area a second, in the order of its first winner; then each area's winners take their
// chips, half a second apart.
void BaccaratMoney::DealerLose(const Payouts& payouts) {
    std::vector<std::pair<EnumBaccaratBet, std::vector<BaccaratData>>> areas;
    for (const BaccaratData& record : payouts.records) {
        auto area = std::ranges::find(areas, record.enumBaccaratBet, &decltype(areas)::value_type::first);
        if (area == areas.end())
            area = areas.insert(areas.end(), {record.enumBaccaratBet, {}});
        area->second.push_back(record);
    }
    if (areas.empty())
        return;
    ++running;
    double at = 0;
    for (const auto& [area, winners] : areas) {
        double total = 0;
        for (const BaccaratData& winner : winners)
            total += winner.winValue;
        After(at, [this, area, total] {
            PosChip& stack = Stack(area);
            Audio::PlayOneShot(EnumSound::win);
            chipFlights->Throw(posDealerChip->Position(), stack, std::max(0.0, total - stack.CurrentValue()),
                               {.count = PaidChips, .seconds = 1, .height = 0.3, .scatter = 0.3});
        });
        at += AreaSeconds;
    }
    SetBank(payouts.dealerInHand);
    at += BeforeWinnersSeconds;
    for (const auto& [area, winners] : areas) {
        for (const BaccaratData& winner : winners) {
            After(at, [this, winner] { PayWinner(winner); });
            at += WinnerSeconds;
        }
    }
    After(at + GuestFlightSeconds, [this] { --running; });
}

void BaccaratMoney::PayWinner(const BaccaratData& record) {
    PosChip& stack = Stack(record.enumBaccaratBet);
    if (IsUser(record.conId) && BetControllerBaccarat::Instance) {
        BetControllerBaccarat::Instance->SetInHand(record.playerInHand, false);
        BetControllerBaccarat::Instance->SetBet(record.winValue);
    }
    if (!seats->IsPlace(record.sitNo))
        return;
    PosSit& place = seats->Place(record.sitNo);
    if (place.player && !IsGuestPlace(record.sitNo) && place.player->Holds(record.conId)) {
        place.player->SetValue(record.winValue, 0, 0, true);
        chipFlights->Pay(stack, *place.player, record.winValue, record.playerInHand, EnumStat::NONE,
                         PaidChips);
        return;
    }
    stack.ReverseValue(record.winValue, true, false, true);
    for (int index = 0; index < PaidChips; ++index) {
        Chip* top = stack.TakeTop();
        Chip& chip = top ? *top : chipFlights->NewChip(stack.Position());
        chip.SetActive(true);
        Animate(chip)
            .Move(place.node.Position(), GuestFlightSeconds)
            .SetEase(Ease::InBack)
            .SetDelay(ChipFlights::ChipDelay * index)
            .OnComplete([&chip] { ChipPooler::Get().ResetChip(chip); });
    }
    if (place.guest)
        place.guest->SetValue(record.winValue);
    Audio::PlayOneShot(EnumSound::chip);
}

} // namespace games
