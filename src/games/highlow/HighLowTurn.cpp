#include "games/highlow/HighLowTurn.h"

#include "games/highlow/PopupBuyHighLow.h"
#include "protocol/tables/HighLow.h"

namespace games {

using namespace highlow;
using namespace protocol::literals;

namespace {

// The profiles of the seats in front of the panel would take the taps meant for the options.
constexpr std::array CoveredSeats{3, 4, 5};

} // namespace

void HighLowTurn::OfferAfter(const Turn& turn, bool own, double delay) {
    pendingSit = turn.sitNo;
    pendingTurn = After(delay, [this, turn, own] {
        if (own)
            StartTurn(turn.sitNo, turn.milliseconds, turn.bets, turn.values, turn.inHand);
        else
            StartBet(turn.sitNo, turn.milliseconds, turn.bets);
    });
}

void HighLowTurn::Withdraw(int sitNo) {
    if (sitNo == pendingSit)
        pendingTurn.Stop();
}

void HighLowTurn::SetProfileButtons(bool enable) {
    for (const int sit : CoveredSeats)
        seats->Seat(sit).SetButtonProfile(enable);
}

// In both, the options show as the seat's timer starts, which a seat with nobody on it never does.
void HighLowTurn::StartTurn(int sitNo, double ms, const std::vector<int>& bets,
                            const std::vector<double>& values, double inhand,
                            HighLowItem::OnBet onBetHighLow) {
    StopBet(SeatRing::All, true);
    if (!onBetHighLow)
        onBetHighLow = [](int option) { PIO::Send<protocol::highlow::Choose>("option"_f = option); };
    const auto onStart = [this, bets, values, inhand, onBetHighLow] {
        if (PopupBuyHighLow::Instance)
            PopupBuyHighLow::Instance->Hide();
        betController->SetBuyCashEnable(false);
        SetProfileButtons(false);
        tableHighLow->ShowTurn(bets, values, inhand, onBetHighLow);
    };
    const auto onStop = [this, sitNo] {
        SetProfileButtons(true);
        seats->SetSpotLight(sitNo, false);
        betController->SetBuyCashEnable(true);
    };
    seats->StartTimer(sitNo, ms, Guard(onStop), betController->TimerFillImage(), Guard(onStart));
}

void HighLowTurn::StartBet(int sitNo, double ms, const std::vector<int>& bets) {
    StopBet(SeatRing::All, true);
    seats->StartTimer(sitNo, ms, Guard([this, sitNo] { seats->SetSpotLight(sitNo, false); }), nullptr,
                      Guard([this, sitNo, bets] { tableHighLow->ShowBet(seats->Place(sitNo), bets); }));
}

void HighLowTurn::StopBet(int sitNo, bool hideTurn) {
    // A turn that ends before its options came up never shows them: they would offer, and send, a choice for
    // a turn that is over.
    if (sitNo < 0 || sitNo == pendingSit)
        pendingTurn.Stop();
    tableHighLow->HideBet(hideTurn);
    if (hideTurn)
        betController->SetBuyCashEnable(true);
    seats->StopTimer(sitNo);
    if (sitNo >= 0)
        seats->SetSpotLight(sitNo, false);
}

} // namespace games
