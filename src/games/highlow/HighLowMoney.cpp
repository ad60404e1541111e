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
// How the chips of a split hop to their sides, and how far from the spots they land.
constexpr double SplitHeight = 0.5;
constexpr double SplitReachX = 0.2;
constexpr double SplitReachY = 0.1;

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
}

void HighLowMoney::InitChips() {
    chipDealer = ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, node);
    chipDealer->node.SetPosition(posDealerHome->Position());
}

std::vector<Ref<PosChip>> HighLowMoney::SeatSpots() const {
    return {posChips.begin() + 1, posChips.end()};
}

void HighLowMoney::ChipReset() {
    chipDealer->node.KillTweens();
    Animate(chipDealer).Move(posDealerHome->Position(), MarkerHomeSeconds);
    std::vector<Ref<PosChip>> stacks = posChips;
    stacks.push_back(posTableChip);
    flights->Reset(stacks);
    posTableChip->SetMaxChip(PotMaxChip);
    StopAllRoutines();
    KillOwnTweens();
}

// The chips are laid over whatever lies there already; the labels show the state's amounts, not the sum with
// what an earlier state laid, which would count the pot twice.
void HighLowMoney::LayTable(double pot, const std::vector<std::pair<int, double>>& stakes) {
    const auto lay = [this](PosChip& stack, double value, int count) {
        stack.ResetValue(true);
        flights->Lay(stack, value, count);
    };
    if (pot > 0)
        lay(*posTableChip, pot, ChipsOnPot);
    for (const auto& [sit, stake] : stakes)
        if (IsSeat(sit) && stake > 0)
            lay(Spot(sit), stake, ChipsPerStake);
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

Sequence HighLowMoney::Move(PosChip& source, PosChip& target, int count, double value) {
    const Sequence flight = flights->NewFlight();
    for (int index = 0; index < count; ++index) {
        Chip* top = source.TakeTop();
        Chip& chip = top ? *top : flights->NewChip(source.Position());
        chip.Idx = index;
        const Vec3 offset = Scatter(0.2);
        const Tween jump = Animate(chip).Jump(target.Position() + offset, 0.3, 2, MoveSeconds);
        jump.OnStart([&chip] { chip.SetActive(true); }).OnComplete([&chip, &target, offset, value, count] {
            chip.node.SetPosition(target.Position() + offset);
            target.AddChip(chip, value, count, false, true);
        });
        flight.Insert(ChipRound * index, jump);
    }
    return flight;
}

void HighLowMoney::DrawBlind(const highlow::Blinds& blinds) {
    double total = 0;
    Sequence last;
    for (const ChipData& payment : blinds.payments) {
        Player& seat = seats->Seat(payment.sitNo);
        total += payment.endValue;
        Spot(payment.sitNo).ResetValue(true);
        seat.SetValue(-payment.endValue, ValueSeconds, ValueSeconds, true);
        last = flights->Stake(seat, Spot(payment.sitNo), payment.endValue, payment.inHand,
                              {.count = ChipsPerStake, .scatter = 0.2});
    }
    Audio::PlayOneShot(EnumSound::win);
    const auto gather = [this, total, blinds] {
        posTableChip->SetValue(blinds.totalBefore);
        Audio::PlayOneShot(EnumSound::collect);
        const Sequence flight = flights->Gather(SeatSpots(), *posTableChip, total);
        if (!flight.IsActive())
            posTableChip->SetValue(blinds.totalAfter);
        else
            flight.OnComplete([this, after = blinds.totalAfter] { posTableChip->SetValue(after); });
    };
    if (!last.IsActive())
        return gather();
    last.OnComplete([this, gather] { After(BeforeGathering, gather); });
}

void HighLowMoney::DrawBet(const highlow::HighLowData& data) {
    Player& seat = seats->Seat(data.sitNo);
    Spot(data.sitNo).ResetValue(true);
    Audio::PlayOneShot(data.allin ? EnumSound::dallin : EnumSound::win);
    seat.SetValue(-data.finalBet, ValueSeconds, ValueSeconds, true);
    if (IsUser(data.conId) && BetControllerHighLow::Instance)
        BetControllerHighLow::Instance->SetInHand(data.inHand);
    flights->Stake(seat, Spot(data.sitNo), data.finalBet, data.inHand,
                   {.count = ChipsPerStake, .scatter = 0.2});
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
        const auto land = [=, this, &spot] {
            posTableChip->SetValue(totalAfter);
            if (!insurance) {
                spot.ResetValue(true);
                return;
            }
            // What the player keeps goes back to the seat.
            spot.SetValue(endValue);
            Player& seat = seats->Seat(targetSit);
            if (!seat.Holds(conId))
                return;
            Audio::PlayOneShot(EnumSound::dinsurance);
            seat.SetStat(EnumStat::CUSTOM, "INSURANCE", {}, InsuranceSeconds);
            After(BeforeSending, [=, this] { SendToWinner(targetSit, conId, 0, endValue, inHand, false); });
        };
        const Sequence flight = Move(spot, *posTableChip, count, addValue);
        if (count == 0)
            land();
        else
            flight.OnComplete(land);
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
        const auto land = [=, this, &spot] {
            spot.SetValue(endValue);
            posTableChip->SetValue(totalAfter);
            core::Log() << QString("Value: %1 Before: %2 After: %3")
                               .arg(Util::FormatNumber(winValue, 0), Util::FormatNumber(totalBefore, 0),
                                    Util::FormatNumber(totalAfter, 0));
            After(BeforeSending, [=, this] { SendToWinner(sit, conId, winValue, endValue, inhand); });
        };
        const Sequence flight = Move(*posTableChip, spot, count, winValue);
        if (count == 0)
            land();
        else
            flight.OnComplete(land);
    });
}

// `winValue` is what the seat shows as won; the counter counts up to `endValue`. The spot keeps showing its
// amount until the last chip is home; the own panel shows the chips in hand as the first arrives.
void HighLowMoney::SendToWinner(int sit, const QString& conId, double winValue, double endValue,
                                double inhand, bool winEffect) {
    Player& seat = sit == 0 ? House() : seats->Seat(sit);
    PosChip& spot = Spot(sit);
    if (sit != 0 && !seat.Holds(conId))
        return spot.ClearStack(true);
    const double shown = spot.CurrentValue();
    const auto ownInHand = [conId, inhand] {
        if (IsUser(conId) && BetControllerHighLow::Instance)
            BetControllerHighLow::Instance->SetInHand(inhand);
    };
    flights
        ->Pay(spot, seat, endValue, inhand, EnumStat::NONE, 1,
              {.onLanded = ownInHand, .winEffect = winEffect})
        .OnComplete([=, this, &seat, &spot] {
            if (winValue > 0)
                seat.SetValue(winValue, ValueSeconds, ValueSeconds, true);
            spot.ResetValue(true);
        });
    spot.SetValue(shown);
}

// The pot's own chips leave it one by one, every other one to the house, each side counting its chips from
// 0 so that both fill at the same pace.
void HighLowMoney::SplitTableChips(int sit, const QString& conId, double splitVal, double inHand) {
    flights->Finish();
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
        const double x = random.Real(-SplitReachX, SplitReachX);
        const Vec3 offset = Vec(x, random.Real(-SplitReachY, SplitReachY));
        const Tween jump = Animate(chip).Jump(side.Position() + offset, SplitHeight, 1, MoveSeconds);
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

void HighLowMoney::DealerFinish(double totalVal) {
    flights->Finish();
    // The pot's own chips, or a pot's worth made up when it shows none.
    const int count = posTableChip->Count() > 0 ? posTableChip->Count() : ChipsOnPot;
    flights->Pay(*posTableChip, House(), totalVal, totalVal, EnumStat::NONE, count)
        .OnComplete([this, totalVal] {
            House().SetValue(totalVal, ValueSeconds, ValueSeconds, true);
            posTableChip->ClearStack(true);
        });
}

void HighLowMoney::ShowWinSign(int sit) {
    const Player& seat = seats->Seat(sit);
    tableHighLow->ShowWinSign(seats->Place(sit).Position(), seat.playerImage->GetSprite(), seat.Username());
}

} // namespace games
