// The chips of a banker round: the blinds and bets going to their stacks, the losers' stakes to the banker,
// the draws' back home, the banker's payouts, and the banker's marker.

#include "games/banker/BankerMoney.h"
#include "app/ui/Avatars.h"
#include "app/util/Util.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/objects/pieces/PosValue.h"
#include "table/objects/seats/SapuBersih.h"

namespace games {

using namespace banker;

namespace {

constexpr int BlindChips = 5;
constexpr int BetChips = 10;
constexpr int PaidChips = 10;
constexpr double LoseDelay = 2;
constexpr double ReturnDelay = 1;
constexpr double WinDelay = 2;
constexpr double PayFlightSeconds = 1;
constexpr double PayScatter = 0.2;
// Each winner is paid this long after the one before.
constexpr double WinnerStagger = 1;
// The chips to and from the banker set off this far apart.
constexpr double ChipWin = 0.05;
constexpr double CollectSeconds = 0.5;
constexpr double CollectHeight = 0.2;
// A stack goes home this long after its last chip is down, its chips leaping this high off the felt first.
constexpr double HomeDelay = 1;
constexpr double HomeLeap = 0.5;
constexpr double MarkerSeconds = 1;
// Two whole turns.
constexpr double MarkerTurn = 720;
constexpr double FadeSeconds = 0.5;
// Bandar Ceme dims the rows of a payout faster.
constexpr double CemePayFadeSeconds = 0.3;
constexpr double SweepSeconds = 2;
// Dimmed tiles stay readable.
constexpr float DimmedAlpha = 0.2f;
// How far a row's special hand fades: a loser's and a draw's away, the banker's and a winner's to a trace,
// Bandar Ceme's fainter.
constexpr float GoneValue = 0;
constexpr float FaintValue = 0.2f;
constexpr float CemeFaintValue = 0.1f;

} // namespace

void BankerMoney::Build() {
    // Chips going home pass under the opened tiles.
    chipFlights->homeLayer = EnumOrderLayer::Sprite;
    chipDealer = ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, node);
    chipDealer->node.SetPosition(layout->Rows(House).posChip->Position());
    dealerMarker->SetPosition(layout->Rows(House).posDealer->Position());
    SetDealer(House, false, false);
}

void BankerMoney::InitPlayerChips(int sitNo, double endValue, int count) {
    chipFlights->Lay(*layout->Rows(sitNo).posChip, endValue, count);
}

void BankerMoney::ChipReset() {
    // What the settlement still flies lands at once, and no stack that the reset empties goes home: left
    // running, the old round's flights would move chips that the pool hands out again for the new round,
    // and a trip home would fly a chip off a cleared stack and set the seat's chips to the old round's.
    for (const Sequence& flight : std::exchange(settlements, {}))
        flight.Complete();
    for (RoutineHandle& trip : std::exchange(tripsHome, {}))
        trip.Stop();
    chipFlights->Reset(layout->Stacks());
}

Sequence BankerMoney::NewSettlement() {
    std::erase_if(settlements, [](const Sequence& flight) { return !flight.IsActive(); });
    return settlements.emplace_back(NewSequence());
}

// The marker turns twice on its way to the place that banks, and the dealer chip goes to that place's
// stack. The place changes when they arrive.
void BankerMoney::SetDealer(int sitNo, bool animate, bool sound) {
    if (!layout->IsPlace(sitNo))
        return;
    dealerMarker->SetActive(true);
    if (sitNo == curDealerSit)
        return;
    const Vec3 markerAt = layout->Rows(sitNo).posDealer->Position();
    const Vec3 chipAt = layout->Rows(sitNo).posChip->Position();
    dealerMarker->KillTweens();
    chipDealer->node.KillTweens();
    if (!animate) {
        dealerMarker->SetPosition(markerAt);
        chipDealer->node.SetPosition(chipAt);
        curDealerSit = sitNo;
        return;
    }
    NewSequence()
        .Append(Animate(dealerMarker).Move(markerAt, MarkerSeconds).SetEase(Ease::InOutBack))
        .Join(Animate(dealerMarker)
                  .Rotate(Vec(0, 0, MarkerTurn), MarkerSeconds, Turn::AddLocal)
                  .SetEase(Ease::InOutBack))
        .Join(Animate(chipDealer).Move(chipAt, MarkerSeconds).SetEase(Ease::InOutBack))
        .OnStart([this] {
            Audio::PlayOneShot(EnumSound::whoos2);
            if (Player* old = layout->OccupiedSeat(curDealerSit))
                old->SetDealer(false);
        })
        .OnComplete([this, sitNo, sound] {
            curDealerSit = sitNo;
            // A seat emptied while the marker flew says nothing: the dealer would name, and the voice call, a
            // banker who has gone, and the seat would show a "DEALER" label with nobody under it.
            if (Player* banker = layout->OccupiedSeat(sitNo)) {
                layout->dealer->ShowHideText("PLAYER " + ToText(sitNo) + " DEALER", Dealer::Announcement);
                banker->SetDealer(true);
                Audio::PlayDealerSequent(sitNo);
            } else if (sitNo == House && sound) {
                Audio::PlayOneShot(EnumSound::dnodealer);
                layout->dealer->ShowHideText("I AM DEALER", Dealer::Announcement);
            }
        });
}

void BankerMoney::DrawBlind(const std::vector<DealtHand>& hands, OnCallback callback) {
    Audio::PlayOneShot(EnumSound::win);
    Sequence last;
    for (const DealtHand& hand : hands) {
        // The house pays no blind. A seat whose figure is not shown still pays from its place, as the room
        // dealt it in.
        if (!seats->IsSeat(hand.sit))
            continue;
        Player& seat = seats->Seat(hand.sit);
        layout->Rows(hand.sit).posChip->ResetValue(true);
        seat.SetValue(-hand.blind, 2, 1, true);
        if (IsUser(hand.conId))
            betController->SetInHand(hand.inHand);
        last = chipFlights->Stake(seat, *layout->Rows(hand.sit).posChip, hand.blind, hand.inHand,
                                  {.count = BlindChips, .height = 0.01, .scatter = 0.2});
    }
    constexpr double blindSeconds = ChipFlights::ChipDelay * (BlindChips - 1) + 0.2;
    After(blindSeconds, std::move(callback));
}

void BankerMoney::DrawBet(const BetAnswer& bet) {
    // As with the blind, a seat whose figure is not shown bets from its place.
    if (!seats->IsSeat(bet.sit))
        return;
    Player& seat = seats->Seat(bet.sit);
    seat.SetValue(-bet.amount, 3, 1, true);
    if (bet.allIn) {
        layout->dealer->ShowHideText(layout->NameAt(bet.sit) + " ALLIN " + Util::FormatChip(bet.amount));
        seats->SetStat(bet.sit, EnumStat::ALLIN);
        Audio::PlayOneShot(EnumSound::dallin);
    } else {
        Audio::PlayOneShot(EnumSound::win);
        layout->dealer->ShowHideText(layout->NameAt(bet.sit) + " " + Util::FormatChip(bet.amount));
    }
    // The stack's label starts again as the first chip lands, and steps up to the whole stake.
    PosChip& stack = *layout->Rows(bet.sit).posChip;
    chipFlights->Stake(seat, stack, bet.stack, bet.inHand,
                       {.count = BetChips,
                        .height = 0.5,
                        .scatter = 0.2,
                        .animateText = false,
                        .onFirstLanding = [stack = Ref<PosChip>(stack)] {
                            if (stack)
                                stack->ResetValue(true);
                        }});
}

// The losers' stacks fly chip by chip to the banker, who counts them in.
Routine BankerMoney::PlayerLose(Opening opening, std::vector<OpenHand> losers, OnCallback callback) {
    co_await Seconds(LoseDelay);
    const bool seatBanks = opening.banker != House;
    struct Collected {
        Chip* chip;
        PosChip* stack;
        // The stack's last chip, which takes its label with it.
        bool bottom;
    };
    // Each chip leaves its stack as it sets off, so that the stack's label stays until the last has gone.
    std::vector<Collected> collected;
    for (const OpenHand& hand : losers) {
        DimRow(hand.sit, false, FadeSeconds, true, GoneValue);
        if (seatBanks)
            DimRow(opening.banker, false, FadeSeconds, true, FaintValue);
        PosChip& stack = *layout->Rows(hand.sit).posChip;
        for (int index = 0; index < stack.Count(); ++index)
            collected.push_back({stack.ChipFromTop(index), &stack, index + 1 == stack.Count()});
    }
    const double inHand = opening.bankerBefore + opening.won;
    const int count = int(collected.size());
    Player* banker = layout->OccupiedSeat(opening.banker);
    WinPanel* counter = banker && count > 0 ? &WinPooler::Get().GetPooledItem() : nullptr;
    const Vec3 to = layout->PlacePosition(opening.banker);
    const Sequence flight = NewSettlement();
    for (int index = 0; index < count; ++index) {
        const auto [chip, stack, bottom] = collected[index];
        chip->Idx = index;
        chip->SetActive(true);
        const Tween jump = Animate(chip).Jump(to, CollectHeight, 1, CollectSeconds);
        const auto leave = [chip, stack] {
            if (stack->ChipFromTop(0) == chip)
                stack->TakeTop();
        };
        jump.OnStart([leave, stack, bottom, index] {
            leave();
            if (index == 0)
                Audio::PlayOneShot(EnumSound::collect);
            if (bottom)
                stack->ResetValue(true);
        });
        jump.OnComplete(
            [this, leave, chip, opening, banker = Ref<Player>(banker), counter, index, count, inHand] {
                leave();
                if (index == 0 && Played() == Game::BCeme)
                    DimRow(opening.banker, false, FadeSeconds, true, CemeFaintValue);
                if (banker && counter)
                    banker->SetWinPanel(*counter, index, count, opening.won, inHand);
                if (index + 1 == count) {
                    if (banker)
                        banker->SetValue(opening.won, 2, 1, true);
                    if (IsUser(opening.bankerConId))
                        betController->SetInHand(inHand);
                }
                ChipPooler::Get().ResetChip(*chip);
            });
        flight.Insert(ChipWin * index, jump)
            .Join(Animate(chip).Rotate(RandomTurn(), CollectSeconds, Turn::AddLocal));
    }
    if (count > 0)
        co_await Seconds(ChipWin * (count - 1) + CollectSeconds);
    if (seatBanks) {
        const bool qiu = Played() == Game::BQiu;
        DimRow(opening.banker, true, FadeSeconds, !qiu, qiu ? 0.4f : CemeFaintValue);
    }
    if (Player* seat = layout->OccupiedSeat(opening.banker))
        seat->SetInHand(inHand);
    if (count == 0 && IsUser(opening.bankerConId))
        betController->SetInHand(inHand);
    Call(callback);
}

Routine BankerMoney::PlayerReturn(std::vector<OpenHand> draws, OnCallback callback) {
    co_await Seconds(ReturnDelay);
    for (const OpenHand& hand : draws) {
        SendToPlayer(hand, HomeDelay);
        DimRow(hand.sit, false, FadeSeconds, true, GoneValue);
        seats->SetStat(hand.sit, EnumStat::RETURN);
    }
    co_await Seconds(ReturnDelay);
    Call(callback);
}

Routine BankerMoney::PlayerWin(Opening opening, std::vector<OpenHand> winners) {
    co_await Seconds(WinDelay);
    const Vec3 from = layout->PlacePosition(opening.banker);
    const Sequence pay = NewSettlement();
    for (std::size_t winner = 0; winner < winners.size(); ++winner) {
        const OpenHand hand = winners[winner];
        PosChip& stack = *layout->Rows(hand.sit).posChip;
        for (int index = 0; index < PaidChips; ++index) {
            Chip& chip = chipFlights->NewChip(from);
            chip.Idx = index;
            const Vec3 offset = Scatter(PayScatter);
            const Tween move =
                Animate(chip).Move(stack.Position() + offset, PayFlightSeconds).SetEase(Ease::OutBack);
            move.OnStart([this, &chip, hand, opening, index] {
                chip.SetActive(true);
                if (index > 0)
                    return;
                seats->SetStat(hand.sit, EnumStat::NONE);
                // The house's row dims too.
                const bool qiu = Played() == Game::BQiu;
                const double seconds = qiu ? FadeSeconds : CemePayFadeSeconds;
                const float faint = qiu ? FaintValue : CemeFaintValue;
                DimRow(opening.banker, false, seconds, true, faint);
                DimRow(hand.sit, false, seconds, true, faint);
                Audio::PlayOneShot(EnumSound::win);
                if (Player* banker = layout->OccupiedSeat(opening.banker))
                    banker->SetInHand(hand.dealerInHand);
                if (opening.banker == PIO::userSitNo && IsUser(opening.bankerConId))
                    betController->SetInHand(hand.dealerInHand);
            });
            move.OnComplete([this, &chip, &stack, offset, hand, index] {
                // The stack may have moved with its seat meanwhile.
                chip.node.SetPosition(stack.Position() + offset);
                if (index == 0)
                    stack.ResetValue(true);
                stack.AddChip(chip, hand.endValue, PaidChips);
                if (index + 1 == PaidChips)
                    SendToPlayer(hand, HomeDelay);
            });
            pay.Insert(double(winner) * WinnerStagger + ChipWin * index, move)
                .Join(Animate(chip).Rotate(RandomTurn(), PayFlightSeconds, Turn::AddLocal));
        }
    }
    pay.OnComplete([this, opening] {
        if (Player* banker = layout->OccupiedSeat(opening.banker)) {
            banker->SetValue(-opening.paid, 2, 1, true);
            banker->SetInHand(opening.bankerAfter);
        }
        if (opening.banker == PIO::userSitNo && IsUser(opening.bankerConId))
            betController->SetInHand(opening.bankerAfter);
    });
    // Until the last stack is on its way home, and a moment longer.
    if (!winners.empty())
        co_await Seconds(WinnerStagger * double(winners.size() - 1) + ChipWin * (PaidChips - 1) +
                         PayFlightSeconds + HomeDelay + 1);
}

void BankerMoney::DimRow(int place, bool opaque, double seconds, bool specialOnly, float valueFloor) {
    PosCard& row = *layout->Rows(place).posOpen;
    FadeTiles(row, opaque, seconds, DimmedAlpha);
    if (row.posValue)
        row.posValue->FadeInOut(opaque, seconds, valueFloor, specialOnly);
}

// After `delay`, the seat's stack goes home and counts up on a win panel. Its label stays until the last
// chip is home.
void BankerMoney::SendToPlayer(const OpenHand& hand, double delay) {
    std::erase_if(tripsHome, [](const RoutineHandle& trip) { return !trip.IsRunning(); });
    tripsHome.push_back(After(delay, [this, hand] {
        Player* seat = layout->OccupiedSeat(hand.sit);
        if (!seat)
            return;
        if (hand.winX >= 2) {
            Audio::PlayOneShot(EnumSound::ddoublewin);
            layout->ShowSign(hand.sit, "WIN\n" + ToText(hand.winX) + "X", false, EnumSound::success, 2);
        }
        PosChip& stack = *layout->Rows(hand.sit).posChip;
        // The last chip shows the win and the seat's effect, unless it was also the first. A draw has no win
        // to show at Bandar QiuQiu.
        const bool severalChips = stack.Count() > 1;
        const bool showWin = severalChips && (Played() == Game::BCeme || hand.winValue > 0);
        PayOptions options{
            .winEffect = severalChips, .labelTillHome = true, .leap = HomeLeap, .winSound = false};
        if (IsUser(hand.conId))
            options.onLanded = [this, inHand = hand.inHand] { betController->SetInHand(inHand); };
        const Sequence home =
            chipFlights->Pay(stack, *seat, hand.endValue, hand.inHand, EnumStat::NONE, 1, std::move(options));
        home.OnComplete([seat = Ref<Player>(seat), winner = seat->ConId(), won = hand.winValue, showWin] {
            if (showWin && seat && seat->Holds(winner))
                seat->SetValue(won, 3, 3, true);
        });
    }));
}

void BankerMoney::ShowCleanSweep(int sitNo) {
    const QString label = Played() == Game::BQiu ? "BANDAR QIU" : "BANDAR CEME";
    const Player* banker = layout->OccupiedSeat(sitNo);
    // Nobody sits at the house's place: it shows the picture of a place with no player.
    const Sprite picture = banker ? banker->playerImage->GetSprite() : Avatars::GetAvatarTexture(0);
    SapuBersih::Get().Show(layout->PlacePosition(sitNo), Vec(0, 0), picture,
                           banker ? banker->Username() : QString(), SweepSeconds, label);
}

} // namespace games
