// A round on the table: the reset, the betting window, the bets of all places, the roll, and the banker's
// collection and payouts; the chips of each are drawn by the table's money.

#include "app/util/Util.h"
#include "games/bdadu/BDaduController.h"
#include "games/bdadu/PopupBuyBDadu.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/BDadu.h"
#include "table/objects/scenery/Connection.h"
#include "table/objects/seats/WinPanel.h"

using namespace protocol::literals;

namespace games::bdadu {

namespace wire = protocol::bdadu;

namespace {

constexpr double TextSeconds = 2;

} // namespace

void BDaduController::AddRoundHandlers() {
    room->On(wire::Reset,
             [this](const Message& m) { HandleReset(Fields(wire::Reset, m).Bool("new round")); });
    room->On(wire::Countdown, [this](const Message& m) {
        HandleCountdown(Fields(wire::Countdown, m).Int("seconds", 0, INT_MAX));
    });
    room->On(wire::Betting,
             [this](const Message& m) { HandleTurn(Fields(wire::Betting, m).Int("seconds", 0, INT_MAX)); });
    // Each of these answers is either the accepted form, read by its own reader, or a bare refusal.
    room->On(wire::Bet, [this](const Message& m) {
        if (Fields(wire::Bet, m).Form() == 0)
            HandleBet(ReadBet(m));
        else
            HandleRefusedBet();
    });
    room->On(wire::Roll, [this](const Message& m) {
        const bool rolled = Fields(wire::Roll, m).Form() == 0;
        StopBetCountDown();
        dealer->ShowHideText(SingletonLanguange::Get(rolled ? "Generic050" : "Generic034"), TextSeconds);
        if (rolled)
            HandleRoll(ReadRoll(m));
    });
    room->On(wire::Lose, [this](const Message& m) { HandleLose(ReadLosing(m)); });
    room->On(wire::Win, [this](const Message& m) {
        if (Fields(wire::Win, m).Form() == 0)
            HandleWin(ReadWinning(m));
        else
            dealer->ShowHideText(SingletonLanguange::Get("Generic041"), TextSeconds);
    });
}

void BDaduController::HandleReset(bool newRound) {
    betController->ResetBet();
    board->HideGlow();
    money->ChipReset();
    // The reset takes every chip back to the pool, the celebration's fountain too, whose flights would go on
    // moving chips that the next bets are given.
    if (jackpot)
        jackpot->Hide();
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    if (newRound) {
        room->SendPing();
        board->GoToStart();
        // A watcher's chips of the last round went home to the balance, which the table learns anew.
        if (IsWatching() && !betController->Bets().empty())
            OwnBalance::Refresh(true);
        return;
    }
    PingData::Get().Set(0);
    dealer->ShowHideText(SingletonLanguange::Get("Generic037"), TextSeconds);
}

// A countdown under way is stopped first, as if it had run out; whichever ends, the strip of the round's bets
// goes with it.
void BDaduController::DealerCountdown(int seconds, const QString& text, bool tickSound, OnCallback onStart,
                                      OnCallback onComplete) {
    seats->StopTickSound();
    dealer->StopCountDown();
    dealer->StartCountDown(seconds, text, tickSound, std::move(onStart),
                           Guard([this, onComplete = std::move(onComplete)] {
                               betController->ResetBet();
                               Call(onComplete);
                           }));
}

void BDaduController::HandleCountdown(int seconds) {
    DealerCountdown(seconds, SingletonLanguange::Get("Generic035"), true);
}

void BDaduController::HandleTurn(int seconds) {
    betController->ResetBet();
    // A watcher brings what the balance affords of the largest buy-in.
    if (IsWatching() && PIO::currentRoom)
        betController->SetInHand(
            std::min(OwnBalance::Current(), PIO::currentRoom->Limits(EnumGameType::BDadu).buyMax));
    board->PrepareDice();
    // The betting window ticks with the looped clip; only the waiting count pops at each second.
    const auto onStart = Guard([this] {
        Audio::PlayOneShot(EnumSound::turn);
        seats->audioSource.PlayTick(EnumTick::tick);
        betController->ShowBet([this](int kind, double value, Vec3 from) {
            PIO::Send<wire::PlaceBet>("kind"_f = kind, "stake"_f = value);
            money->DrawBet(from, kind, value, BDaduMoney::OwnBetChips);
        });
    });
    DealerCountdown(seconds, SingletonLanguange::Get("Generic032"), false, onStart, Guard([this] {
                        StopBetCountDown();
                        dealer->ShowHideText(SingletonLanguange::Get("Generic033"), TextSeconds);
                    }));
}

void BDaduController::StopBetCountDown() {
    seats->StopTickSound();
    dealer->StopCountDown();
    betController->HideBet(false);
}

// The own bet's chips flew at the tap; its echo only brings the chips in hand up to date.
void BDaduController::HandleBet(const BDaduData& bet) {
    money->TellStack(bet.sitNo, bet.playerInHand);
    if (IsUser(bet.conId)) {
        money->TellOwnStack(bet.playerInHand);
        betController->ConfirmBet(bet.playerInHand);
        // The own seat shows the stake gone too, or a bet that loses would leave it too high.
        if (IsSeatNumber(bet.sitNo) && seats->Seat(bet.sitNo).Holds(bet.conId))
            seats->Seat(bet.sitNo).SetInHand(bet.playerInHand);
        return;
    }
    money->DrawChips(bet, BDaduMoney::OtherBetChips);
}

// The refused bet is the oldest that still waits: its stake comes back, and its chips leave the area. Every
// refusal offers the buy-in.
void BDaduController::HandleRefusedBet() {
    const auto bets = betController->Bets();
    betController->TakeBackBet();
    for (const BDaduData& bet : bets)
        if (!std::ranges::count(betController->Bets(), bet.enumBDaduBet, &BDaduData::enumBDaduBet))
            money->TakeBack(bet);
    ShowRefusedBet(Guard([this] { betController->OfferChips(); }));
}

void BDaduController::HandleRoll(const DiceData& dice) {
    board->Roll(dice);
}

void BDaduController::HandleLose(const Losing& losing) {
    money->DealerWin(losing.total, losing.kinds);
}

void BDaduController::HandleWin(const Winning& winning) {
    money->DealerLose(winning.total, winning.kinds, winning.payouts);
}

} // namespace games::bdadu
