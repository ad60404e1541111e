// The chips of a banker round: the blinds and bets going to their stacks, the losers' stakes to the banker,
// the draws' back home, the banker's payouts, and the banker's marker.

#include "app/ui/Avatars.h"
#include "app/util/Util.h"
#include "games/banker/BankerController.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/objects/seats/SapuBersih.h"
#include "table/objects/seats/WinSign.h"

namespace games {

using namespace banker;

namespace {

constexpr int BlindChips = 5;
constexpr int BetChips = 10;
constexpr int PaidChips = 10;
constexpr double LoseDelay = 2;
constexpr double ReturnDelay = 1;
constexpr double WinDelay = 2;
// A gathering's chips set off 0.025 s apart and take 0.5 s.
constexpr double GatherSeconds = 0.6;
constexpr double PayFlightSeconds = 1;
constexpr double HomeSeconds = 2.5;
constexpr double MarkerSeconds = 1;
constexpr double FadeSeconds = 0.5;
constexpr double SweepSeconds = 2;
// Dimmed tiles stay readable.
constexpr float DimmedAlpha = 0.2f;

} // namespace

std::vector<Ref<PosChip>> BankerController::Stacks() const {
    std::vector<Ref<PosChip>> stacks;
    for (int place = House; place <= SeatCount(game); ++place)
        stacks.push_back(Rows(place).posChip);
    return stacks;
}

Player* BankerController::SeatPlayer(int place) const {
    return seats->IsSeat(place) && seats->Seat(place).HasPlayer() ? &seats->Seat(place) : nullptr;
}

Vec3 BankerController::PlacePosition(int place) const {
    return place == House ? dealer->Position() : Rows(place).place->Position();
}

void BankerController::InitPlayerChips(int sitNo, double endValue, int count) {
    chipFlights->Lay(*Rows(sitNo).posChip, endValue, count);
}

void BankerController::ChipReset() {
    chipFlights->Reset(Stacks());
}

void BankerController::SetDealer(int sitNo, bool animate, bool sound) {
    if (sitNo < House || sitNo > SeatCount(game))
        return;
    const Vec3 target = Rows(sitNo).posDealer->Position();
    if (sitNo == curDealerSit) {
        chipDealer->node.SetPosition(target);
        return;
    }
    const int previous = std::exchange(curDealerSit, sitNo);
    if (Player* old = SeatPlayer(previous))
        old->SetDealer(false);
    chipDealer->node.KillTweens();
    if (!animate) {
        chipDealer->node.SetPosition(target);
        return;
    }
    Audio::PlayOneShot(EnumSound::whoos2);
    Animate(chipDealer).Move(target, MarkerSeconds).SetEase(Ease::InOutBack).OnComplete([this, sitNo, sound] {
        if (Player* banker = SeatPlayer(sitNo)) {
            dealer->ShowHideText("PLAYER " + ToText(sitNo) + " DEALER", Dealer::Announcement);
            banker->SetDealer(true);
            Audio::PlayOneShot(EnumSound::ddealer);
        } else if (sitNo == House && sound) {
            Audio::PlayOneShot(EnumSound::dnodealer);
            dealer->ShowHideText("I AM DEALER", Dealer::Announcement);
        }
    });
}

void BankerController::DrawBlind(const std::vector<DealtHand>& hands, OnCallback callback) {
    Audio::PlayOneShot(EnumSound::win);
    Sequence last;
    for (const DealtHand& hand : hands) {
        Player* seat = SeatPlayer(hand.sit);
        if (!seat)
            continue;
        Rows(hand.sit).posChip->ResetValue(true);
        seat->SetValue(-hand.blind, 2, 1, true);
        if (IsUser(hand.conId))
            betController->SetInHand(hand.inHand);
        last = chipFlights->Stake(*seat, *Rows(hand.sit).posChip, hand.blind, hand.inHand,
                                  {.count = BlindChips, .height = 0.01, .scatter = 0.2});
    }
    constexpr double blindSeconds = ChipFlights::ChipDelay * (BlindChips - 1) + 0.2;
    After(blindSeconds, std::move(callback));
}

void BankerController::DrawBet(const BetAnswer& bet) {
    Player* seat = SeatPlayer(bet.sit);
    if (!seat)
        return;
    seat->SetValue(-bet.amount, 3, 1, true);
    if (bet.allIn) {
        dealer->ShowHideText(NameAt(bet.sit) + " ALLIN " + Util::FormatChip(bet.amount));
        seats->SetStat(bet.sit, EnumStat::ALLIN);
        Audio::PlayOneShot(EnumSound::dallin);
    } else {
        Audio::PlayOneShot(EnumSound::win);
        dealer->ShowHideText(NameAt(bet.sit) + " " + Util::FormatChip(bet.amount));
    }
    // The stack shows the whole stake once the chips are down.
    PosChip& stack = *Rows(bet.sit).posChip;
    const double before = stack.CurrentValue();
    chipFlights->Stake(*seat, stack, bet.stack - before, bet.inHand,
                       {.count = BetChips, .height = 0.5, .scatter = 0.2});
}

Routine BankerController::PlayerLose(Opening opening, std::vector<OpenHand> losers, OnCallback callback) {
    co_await Seconds(LoseDelay);
    std::vector<Ref<PosChip>> stacks;
    for (const OpenHand& hand : losers) {
        Rows(hand.sit).posOpen->FadeCard(false, FadeSeconds, DimmedAlpha);
        stacks.push_back(Rows(hand.sit).posChip);
    }
    if (opening.banker != House)
        Rows(opening.banker).posOpen->FadeCard(false, FadeSeconds, 0.2f);
    PosChip& bank = *Rows(opening.banker).posChip;
    const double kept = bank.CurrentValue();
    chipFlights->Gather(stacks, bank, opening.won);
    Audio::PlayOneShot(EnumSound::collect);
    co_await Seconds(GatherSeconds + 0.025 * double(losers.size()) * BetChips);
    const double collected = opening.bankerBefore + opening.won;
    if (Player* banker = SeatPlayer(opening.banker)) {
        banker->SetValue(opening.won, 2, 1, true);
        banker->SetInHand(collected);
        Rows(opening.banker).posOpen->FadeCard(true, FadeSeconds, 0.4f);
    }
    if (IsUser(opening.bankerConId))
        betController->SetInHand(collected);
    // The banker's own stack holds the collected chips until the payouts take them.
    bank.SetValue(kept + opening.won);
    Call(callback);
}

Routine BankerController::PlayerReturn(std::vector<OpenHand> draws, OnCallback callback) {
    co_await Seconds(ReturnDelay);
    for (const OpenHand& hand : draws) {
        Rows(hand.sit).posOpen->FadeCard(false, FadeSeconds, DimmedAlpha);
        seats->SetStat(hand.sit, EnumStat::RETURN);
        SendToPlayer(hand);
    }
    co_await Seconds(ReturnDelay);
    Call(callback);
}

Routine BankerController::PlayerWin(Opening opening, std::vector<OpenHand> winners) {
    co_await Seconds(WinDelay);
    Audio::PlayOneShot(EnumSound::win);
    const Vec3 from = PlacePosition(opening.banker);
    for (const OpenHand& hand : winners) {
        seats->SetStat(hand.sit, EnumStat::NONE);
        Rows(hand.sit).posOpen->FadeCard(false, FadeSeconds, 0.2f);
        PosChip& stack = *Rows(hand.sit).posChip;
        stack.ResetValue(true);
        // The stake that lies there already, and the win on top.
        chipFlights->Throw(from, stack, hand.winValue,
                           {.count = PaidChips, .seconds = PayFlightSeconds, .scatter = 0.2});
        if (Player* banker = SeatPlayer(opening.banker))
            banker->SetInHand(hand.dealerInHand);
        if (opening.banker == PIO::userSitNo && IsUser(opening.bankerConId))
            betController->SetInHand(hand.dealerInHand);
        co_await Seconds(PayFlightSeconds + ChipFlights::ChipDelay * PaidChips);
        SendToPlayer(hand);
        co_await Seconds(1);
    }
    if (Player* banker = SeatPlayer(opening.banker)) {
        banker->SetValue(-opening.paid, 2, 1, true);
        banker->SetInHand(opening.bankerAfter);
    }
    Rows(opening.banker).posChip->ClearStack(true);
    if (IsUser(opening.bankerConId))
        betController->SetInHand(opening.bankerAfter);
}

// The seat's stack goes home, and counts up on a win panel.
void BankerController::SendToPlayer(const OpenHand& hand) {
    Player* seat = SeatPlayer(hand.sit);
    if (!seat)
        return;
    if (hand.winX >= 2) {
        Audio::PlayOneShot(EnumSound::ddoublewin);
        ShowSign(hand.sit, "WIN\n" + ToText(hand.winX) + "X", false, EnumSound::success, 2);
    }
    const EnumStat stat = hand.draw ? EnumStat::RETURN : EnumStat::NONE;
    chipFlights->Pay(*Rows(hand.sit).posChip, *seat, hand.endValue, hand.inHand, stat, 1);
    if (IsUser(hand.conId))
        After(HomeSeconds, [this, inHand = hand.inHand] { betController->SetInHand(inHand); });
    if (hand.winValue > 0)
        seat->SetValue(hand.winValue, 3, 3, true);
}

void BankerController::ShowSign(int sitNo, const QString& text, bool reverse, EnumSound sound,
                                double hideDelay) {
    if (sitNo < House || sitNo > SeatCount(game))
        return;
    // A seat left during the round has its hand opened, but no one there to win or lose.
    if (sitNo != House && !SeatPlayer(sitNo))
        return;
    WinSignPooler::Get().GetPooledItem().Show(text, *Rows(sitNo).place, reverse, sound, hideDelay);
}

void BankerController::ShowCleanSweep(int sitNo) {
    const QString label = game == Game::BQiu ? "BANDAR QIU" : "BANDAR CEME";
    const Player* banker = SeatPlayer(sitNo);
    // The house has no seat's player: the dealer who banks for it stands in.
    const Sprite picture = banker   ? banker->playerImage->GetSprite()
                           : dealer ? dealer->Picture()
                                    : Avatars::GetAvatarTexture(0);
    SapuBersih::Get().Show(PlacePosition(sitNo), Vec(0, 0), picture, banker ? banker->Username() : QString(),
                           SweepSeconds, label);
}

} // namespace games
