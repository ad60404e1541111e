#include "games/highlow/HighLowMoney.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "core/Random.h"
#include "table/objects/chips/ChipPooler.h"

#include <array>
#include <cmath>

namespace games {

using highlow::IsSeat;
using highlow::LastSeat;

namespace {

constexpr int ChipsPerStake = 10;
constexpr int ChipsOnPot = 20;
// The pot gathers every stake of the round.
constexpr int PotMaxChip = 100;
constexpr double ChipRound = 0.04;
constexpr double MoveSeconds = 0.5;
constexpr double ValueSeconds = 3;
constexpr double BeforeGathering = 1;
constexpr double BeforeSending = 0.5;
constexpr double AfterSign = 0.5;
constexpr double MarkerSeconds = 1;
constexpr double MarkerHomeSeconds = 1.5;
constexpr double InsuranceSeconds = 5;
// How a batch of chips hops: into the pot, out of it onto a spot, and to the house. The pot's chips lie
// across 0.3 to either side of it, where a pot four units across would cover the opened tiles on this felt.
constexpr HighLowMoney::Path IntoPot{.height = 0.3, .jumps = 2, .reachX = ChipFlights::PotReach};
constexpr HighLowMoney::Path OntoSpot{.height = 0.5, .jumps = 1, .reachX = 0.2, .reachY = 0.1, .turns = true};
constexpr HighLowMoney::Path ToHouse{.height = 0.5, .jumps = 1};
// A winner's chips leap this high off the spot before they go home.
constexpr double WinnerLeap = 0.5;
const ChipFlights::Toss StakeToss{
    .count = ChipsPerStake, .height = 0.5, .scatter = 0.2, .animateText = false};

// Halves to even, as the share of a pot's chips that a win takes.
int ShareOfChips(double win, double pot, int count) {
    if (win >= pot || pot <= 0)
        return count;
    return int(std::nearbyint(win / pot * 100 * count / 100));
}

} // namespace

void HighLowMoney::OnCreated() {
    posChips = BindAll<PosChip>("posChip");
    posTableChip->SetMaxChip(PotMaxChip);
    // A winner's chips go home among the table's sprites.
    flights->homeLayer = EnumOrderLayer::Sprite;
}

void HighLowMoney::InitChips() {
    chipDealer = ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, node);
    chipDealer->node.SetPosition(posTableChip->Position());
    ChipReset();
}

std::vector<Ref<PosChip>> HighLowMoney::SeatSpots() const {
    return {posChips.begin() + 1, posChips.end()};
}

// A payout cut short by a reset still leaves the chips in hand at what the room counts: stopped there, the
// seat and the own panel would go on showing what they held before.
void HighLowMoney::ChipReset() {
    pending.Settle(
        *seats, [this](double inHand) { SetOwnInHand(inHand); },
        [this](const PendingChips::Owed& house) { House().SetInHand(house.inHand); });
    std::vector<Ref<PosChip>> stacks = posChips;
    stacks.push_back(posTableChip);
    flights->Reset(stacks);
    pending.Clear();
    posTableChip->SetMaxChip(PotMaxChip);
    StopAllRoutines();
    KillOwnTweens();
    // Last, or the table's own tweens would stop it as it sets off.
    chipDealer->node.KillTweens();
    Animate(chipDealer).Move(posDealerHome->Position(), MarkerHomeSeconds);
}

// The chips are laid over whatever lies there already; the labels show the state's amounts, not the sum with
// what an earlier state laid, which would count the pot twice.
void HighLowMoney::LayTable(double pot, const std::vector<std::pair<int, double>>& stakes) {
    const auto lay = [this](PosChip& stack, double value, int count, double reachX, double reachY) {
        stack.ResetValue(true);
        flights->Lay(stack, value, count, reachX, reachY);
    };
    if (pot > 0)
        lay(*posTableChip, pot, ChipsOnPot, ChipFlights::PotReach, 0);
    for (const auto& [sit, stake] : stakes)
        if (IsSeat(sit) && stake > 0)
            lay(Spot(sit), stake, ChipsPerStake, ChipFlights::LaidBetReach, ChipFlights::LaidBetReach);
}

void HighLowMoney::SetOwnInHand(double inHand) {
    if (BetControllerHighLow::Instance)
        BetControllerHighLow::Instance->SetInHand(inHand);
}

void HighLowMoney::MoveChipDealer(int sit, bool spotLight) {
    chipDealer->node.KillTweens();
    Audio::PlayOneShot(EnumSound::whoos);
    Animate(chipDealer)
        .Move(Spot(std::clamp(sit, 0, LastSeat)).Position(), MarkerSeconds)
        .SetEase(Ease::InOutBack)
        .OnComplete([this, sit, spotLight] {
            if (spotLight && IsSeat(sit))
                seats->SetSpotLight(sit, true);
        });
}

Sequence HighLowMoney::Fly(std::vector<Taken> chips, Vec3 to, Path path, const FlightEffects& effects) {
    const Sequence flight = flights->NewFlight();
    const int count = int(chips.size());
    core::Random& random = core::Random::Shared();
    for (int index = 0; index < count; ++index) {
        Chip& chip = *chips[std::size_t(index)].chip;
        chip.Idx = index;
        const double x = path.reachX > 0 ? random.Real(-path.reachX, path.reachX) : 0;
        const Vec3 offset = Vec(x, path.reachY > 0 ? random.Real(-path.reachY, path.reachY) : 0);
        const Tween jump = Animate(chip).Jump(to + offset, path.height, path.jumps, MoveSeconds);
        jump.OnStart([&chip, index, count, taken = chips[std::size_t(index)], onStart = effects.onStart] {
            if (taken.onStack && taken.stack->ChipFromTop(0) == &chip)
                taken.stack->TakeTop();
            chip.SetActive(true);
            Call(onStart, chip, index, count);
        });
        jump.OnComplete([&chip, index, count, offset, taken = chips[std::size_t(index)],
                         onEnd = effects.onEnd] { Call(onEnd, chip, index, count, offset, taken); });
        flight.Insert(ChipRound * index, jump);
        if (path.turns)
            flight.Join(Animate(chip).Rotate(RandomTurn(), MoveSeconds, Turn::AddLocal));
    }
    return flight;
}

std::vector<HighLowMoney::Taken> HighLowMoney::Take(PosChip& source, int count) {
    std::vector<Taken> chips;
    const int onStack = source.Count();
    for (int index = 0; index < count; ++index)
        if (index < onStack)
            chips.push_back({source.ChipFromTop(index), &source, index + 1 == onStack, true});
        else
            chips.push_back({&flights->NewChip(source.Position()), &source, false, false});
    return chips;
}

// Each chip lands on `target`, whose label counts up to `value` over the batch.
Sequence HighLowMoney::Move(PosChip& source, PosChip& target, int count, double value, Path path,
                            const EffectAt& onStart, const OnCallback& onLastLanded) {
    return Fly(Take(source, count), target.Position(), path,
               {.onStart = onStart,
                .onEnd = [&target, value, onLastLanded](Chip& chip, int index, int count, Vec3 offset,
                                                        const Taken&) {
                    chip.node.SetPosition(target.Position() + offset);
                    target.AddChip(chip, value, count, false, true);
                    if (index + 1 == count)
                        Call(onLastLanded);
                }});
}

void HighLowMoney::DrawBlind(const highlow::Blinds& blinds) {
    double total = 0;
    Sequence last;
    for (const ChipData& payment : blinds.payments) {
        Player& seat = seats->Seat(payment.sitNo);
        total += payment.endValue;
        Spot(payment.sitNo).ResetValue(true);
        seat.SetValue(-payment.endValue, ValueSeconds, ValueSeconds, true);
        last = flights->Stake(seat, Spot(payment.sitNo), payment.endValue, payment.inHand, StakeToss);
    }
    Audio::PlayOneShot(EnumSound::win);
    const auto gather = [this, total, blinds] {
        StackToCenter(total, blinds.totalBefore, blinds.totalAfter);
    };
    if (!last.IsActive())
        return gather();
    last.OnComplete([this, gather] { After(BeforeGathering, gather); });
}

// Spot after spot, each from its top down; a spot's label goes as its bottom chip lands in the pot.
void HighLowMoney::StackToCenter(double addValue, double totalBefore, double totalAfter) {
    flights->Finish();
    std::vector<Taken> chips;
    for (const Ref<PosChip>& spot : SeatSpots())
        for (Taken& taken : Take(*spot, spot->Count()))
            chips.push_back(taken);
    PosChip& pot = *posTableChip;
    // With nothing to gather the pot still shows the room's amount.
    if (chips.empty())
        return pot.SetValue(totalAfter);
    Fly(std::move(chips), pot.Position(), IntoPot,
        {.onStart =
             [&pot, totalBefore](Chip&, int index, int) {
                 if (index != 0)
                     return;
                 pot.SetValue(totalBefore);
                 Audio::PlayOneShot(EnumSound::collect);
             },
         .onEnd =
             [&pot, addValue, totalAfter](Chip& chip, int index, int count, Vec3 offset, const Taken& taken) {
                 if (taken.bottom)
                     taken.stack->ResetValue(true);
                 chip.node.SetPosition(pot.Position() + offset);
                 pot.AddChip(chip, addValue, count, false, true);
                 if (index + 1 == count)
                     pot.SetValue(totalAfter);
             }});
}

void HighLowMoney::DrawBet(const highlow::HighLowData& data) {
    Player& seat = seats->Seat(data.sitNo);
    Spot(data.sitNo).ResetValue(true);
    Audio::PlayOneShot(data.allin ? EnumSound::dallin : EnumSound::win);
    seat.SetValue(-data.finalBet, ValueSeconds, ValueSeconds, true);
    if (IsUser(data.conId))
        SetOwnInHand(data.inHand);
    flights->Stake(seat, Spot(data.sitNo), data.finalBet, data.inHand, StakeToss);
}

void HighLowMoney::AddToTable(int targetSit, const QString& conId, bool insurance, double addValue,
                              double endValue, double inHand, double totalBefore, double totalAfter,
                              double delay) {
    After(delay, [=, this] {
        flights->Finish();
        PosChip& spot = Spot(targetSit);
        const int count = insurance ? spot.Count() / 2 : spot.Count();
        posTableChip->SetValue(totalBefore);
        Audio::PlayOneShot(EnumSound::collect);
        const auto land = [=, this] {
            posTableChip->SetValue(totalAfter);
            if (!insurance)
                return;
            // What the player keeps goes back to the seat.
            Player& seat = seats->Seat(targetSit);
            if (!seat.Holds(conId))
                return;
            Audio::PlayOneShot(EnumSound::dinsurance);
            seat.SetStat(EnumStat::CUSTOM, "INSURANCE", {}, InsuranceSeconds);
            After(BeforeSending,
                  [=, this] { SendToWinner(targetSit, conId, addValue, endValue, inHand, false); });
        };
        // The spot's label changes as the last of two or more chips sets off.
        const auto lastSetsOff = [&spot, insurance, endValue](Chip&, int index, int count) {
            if (count < 2 || index + 1 != count)
                return;
            if (insurance)
                spot.SetValue(endValue);
            else
                spot.ResetValue(true);
        };
        // A stake too small to halve moves nothing, and the pot and the spot still end at the room's amounts.
        if (count == 0) {
            if (insurance)
                spot.SetValue(endValue);
            return land();
        }
        Move(spot, *posTableChip, count, addValue, IntoPot, lastSetsOff, land);
    });
}

void HighLowMoney::WinFromTable(int sit, const QString& conId, double winValue, double endValue,
                                double inhand, double totalBefore, double totalAfter, bool exterminator) {
    if (exterminator)
        ShowWinSign(sit);
    After(exterminator ? AfterSign : 0, [=, this] {
        flights->Finish();
        PosChip& spot = Spot(sit);
        const int count = ShareOfChips(winValue, totalBefore, posTableChip->Count());
        posTableChip->SetValue(totalBefore);
        Audio::PlayOneShot(EnumSound::collect2);
        const double stake = endValue - winValue;
        spot.SetValue(stake);
        const auto send = [=, this] {
            core::Log() << QString("Value: %1 Before: %2 After: %3")
                               .arg(Util::FormatNumber(winValue, 0), Util::FormatNumber(totalBefore, 0),
                                    Util::FormatNumber(totalAfter, 0));
            After(BeforeSending, [=, this] { SendToWinner(sit, conId, winValue, endValue, inhand); });
        };
        const auto landed = [=, this, &spot] {
            spot.SetValue(endValue);
            posTableChip->SetValue(totalAfter);
        };
        // A win too small to take a chip still ends the labels at the room's amounts.
        if (count == 0) {
            landed();
            return send();
        }
        Move(*posTableChip, spot, count, winValue, OntoSpot, {}, landed).OnComplete(send);
    });
}

// `winValue` is what the seat shows as won; the counter counts up to `endValue`. The spot keeps showing its
// amount until the last chip is home; the own panel shows the chips in hand as the first arrives.
void HighLowMoney::SendToWinner(int sit, const QString& conId, double winValue, double endValue,
                                double inhand, bool winEffect) {
    Player& seat = sit == 0 ? House() : seats->Seat(sit);
    PosChip& spot = Spot(sit);
    // The own panel shows the payout's chips as the first arrives, and at once where the seat has changed
    // hands meanwhile: a payout reaches a seat only while it still holds the winner.
    const auto ownInHand = [this, sit, conId, inhand] {
        pending.Begin(sit, inhand);
        if (const auto shown = pending.OwnLanding(inhand); shown && IsUser(conId))
            SetOwnInHand(*shown);
    };
    if (sit != 0 && !seat.Holds(conId)) {
        ownInHand();
        return spot.ClearStack(true);
    }
    flights
        ->Pay(spot, seat, endValue, inhand, EnumStat::NONE, 1,
              {.onLanded = ownInHand, .winEffect = winEffect, .labelTillHome = true, .leap = WinnerLeap})
        .OnComplete([=, this, &seat] {
            if (winValue > 0)
                seat.SetValue(winValue, ValueSeconds, ValueSeconds, true);
            pending.Landed(sit, seat, conId);
        });
}

// The pot's own chips leave it one by one, every other one to the house, each side counting its chips from
// 0 so that both fill at the same pace.
void HighLowMoney::SplitTableChips(int sit, const QString& conId, double splitVal, double inHand) {
    flights->Finish();
    Owe(sit, conId, inHand);
    Owe(0, {}, splitVal);
    PosChip& pot = *posTableChip;
    const int count = pot.Count() > 0 ? pot.Count() : ChipsOnPot;
    const std::array<PosChip*, 2> sides{&Spot(sit), &Spot(0)};
    const std::array<int, 2> shares{(count + 1) / 2, count / 2};
    const Sequence flight = flights->NewFlight();
    for (int index = 0; index < count; ++index) {
        PosChip& side = *sides[std::size_t(index % 2)];
        const int share = shares[std::size_t(index % 2)];
        const int number = index / 2;
        Chip* top = pot.TakeTop();
        Chip& chip = top ? *top : flights->NewChip(pot.Position());
        chip.Idx = number;
        core::Random& random = core::Random::Shared();
        const double x = random.Real(-OntoSpot.reachX, OntoSpot.reachX);
        const Vec3 offset = Vec(x, random.Real(-OntoSpot.reachY, OntoSpot.reachY));
        const Tween jump = Animate(chip).Jump(side.Position() + offset, OntoSpot.height, 1, MoveSeconds);
        jump.OnStart([&chip, &pot, number] {
            chip.SetActive(true);
            if (number > 0)
                return;
            Audio::PlayOneShot(EnumSound::collect2);
            pot.ResetValue();
        });
        jump.OnComplete([&chip, &side, offset, splitVal, share, number] {
            chip.node.SetPosition(side.Position() + offset);
            side.AddChip(chip, splitVal, share, false, true);
            if (number + 1 == share)
                side.SetValue(splitVal);
        });
        flight.Insert(ChipRound * number, jump)
            .Join(Animate(chip).Rotate(RandomTurn(), MoveSeconds, Turn::AddLocal));
    }
    flight.OnComplete([=, this] {
        posTableChip->ClearStack(true);
        After(BeforeSending, [=, this] {
            SendToWinner(sit, conId, splitVal, splitVal, inHand);
            // The house's share is its own.
            SendToWinner(0, {}, splitVal, splitVal, splitVal);
        });
    });
}

// The pot's own chips, or a pot's worth made up when it shows none, hop straight to the house, which counts
// them in.
void HighLowMoney::DealerFinish(double totalVal) {
    flights->Finish();
    PosChip& pot = *posTableChip;
    const int count = pot.Count() > 0 ? pot.Count() : ChipsOnPot;
    WinPanel& panel = WinPooler::Get().GetPooledItem();
    Player& house = House();
    Fly(Take(pot, count), house.Position(), ToHouse,
        {.onStart =
             [](Chip&, int index, int) {
                 if (index == 0)
                     Audio::PlayOneShot(EnumSound::collect2);
             },
         .onEnd =
             [&house, &panel, &pot, totalVal](Chip& chip, int index, int count, Vec3, const Taken&) {
                 house.SetWinPanel(panel, index, count, totalVal, totalVal);
                 if (index + 1 == count) {
                     house.SetValue(totalVal, ValueSeconds, ValueSeconds, true);
                     pot.ResetValue();
                 }
                 ChipPooler::Get().ResetChip(chip);
             }})
        .OnComplete([&pot] { pot.ClearStack(true); });
}

void HighLowMoney::ShowWinSign(int sit) {
    const Player& seat = seats->Seat(sit);
    tableHighLow->ShowWinSign(seats->Place(sit).Position(), seat.playerImage->GetSprite(), seat.Username());
}

} // namespace games
