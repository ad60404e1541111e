// Turns, and the room's messages of what each seat does with its turn.

#include "games/holdem/TexasController.h"
#include "protocol/tables/Holdem.h"
#include "table/base/OwnSeat.h"

using namespace protocol::literals;

namespace games {

using namespace holdem;

namespace {

namespace wire = protocol::holdem;
constexpr double AutoBetSeconds = 1;
} // namespace

// Called and Raised share HandleCall and differ only in its last argument, true for a raise. Each
// reader gets the message's own spec along with the seats.
void TexasController::AddBettingHandlers() {
    room->On(wire::Turn, [this](const Message& m) { HandleTurn(ReadTurn(*seats, m)); });
    room->On(wire::Called,
             [this](const Message& m) { actions->HandleCall(ReadAction(*seats, wire::Called, m), false); });
    room->On(wire::Raised,
             [this](const Message& m) { actions->HandleCall(ReadAction(*seats, wire::Raised, m), true); });
    room->On(wire::WentAllIn,
             [this](const Message& m) { actions->HandleAllIn(ReadAction(*seats, wire::WentAllIn, m)); });
    room->On(wire::Checked,
             [this](const Message& m) { actions->HandleCheck(ReadAction(*seats, wire::Checked, m)); });
    room->On(wire::Folded,
             [this](const Message& m) { actions->HandleFold(ReadAction(*seats, wire::Folded, m)); });
}

// Every turn first clears the last one's timers and the new seat's badge. What follows depends on
// whose turn it is: another's may bring up the toggles for a choice made ahead, while the player's
// own either plays that choice or opens the bet panel.
void TexasController::HandleTurn(const Turn& turn) {
    SetRound(EnumTexasState::Turn);
    seats->StopTimer(SeatRing::All);
    betController->FillTimer(false);
    actions->SetStatSit(turn.sitNo, EnumStat::NONE);
    // The time that the message spent on its way is taken off, so 15000 ms at a latency of 200
    // leaves 14800. An offer shorter than the latency gives 0, not a negative time.
    const double milliseconds = std::max(0.0, turn.offer.milliseconds - room->Latency());
    seats->StartTimer(turn.sitNo, milliseconds);
    if (User::Instance && turn.sitNo == PIO::userSitNo && PIO::userHasTurn)
        betController->FillTimer(true, milliseconds);
    if (!PIO::userHasTurn || !IsUser(turn.conId)) {
        if (PIO::userHasTurn && !PIO::userHasAllIn)
            betController->ShowToggle();
        return;
    }

    const BetOffer& offer = turn.offer;
    betController->HideToggle();
    // The choices made ahead are tried in a fixed order, and checking is preferred to folding. An
    // all-in or call that the offer doesn't allow falls through, at the latest to the panel.
    if (PIO::userCheckOrFold) {
        if (offer.canCheck)
            AutoBet(turn.sitNo, EnumTexasBet::Check, EnumStat::CHECK);
        else if (offer.canFold)
            AutoBet(turn.sitNo, EnumTexasBet::Fold, EnumStat::FOLD);
    } else if (offer.canAllIn && PIO::userAllIn) {
        // Set at once, although the bet goes out a second later, so that a turn of another seat no
        // longer brings the toggles back.
        OwnSeat::SetAllIn(true);
        AutoBet(turn.sitNo, EnumTexasBet::AllIn, EnumStat::ALLIN);
    } else if (offer.canCall && PIO::userCallAny) {
        AutoBet(turn.sitNo, EnumTexasBet::Call, EnumStat::CALL);
    } else {
        Audio::PlayOneShot(EnumSound::turn2);
        betController->ResetToggle();
        // The offer is const, so a copy carries the shortened time, and the panel counts down the
        // same time as the seat's timer.
        BetOffer shown = offer;
        shown.milliseconds = milliseconds;
        betController->ShowBet(shown);
    }
}

// The badge and the message wait together for AutoBetSeconds, so the seat shows the action as it
// is sent.
void TexasController::AutoBet(int sit, EnumTexasBet bet, EnumStat stat) {
    After(AutoBetSeconds, [this, sit, bet, stat] {
        actions->SetStatSit(sit, stat);
        PIO::Send<protocol::holdem::Bet>("action"_f = int(bet));
    });
}

} // namespace games
