// Turns, and what each seat does with its turn.

#include "app/util/Util.h"
#include "games/holdem/TexasController.h"
#include "protocol/tables/Holdem.h"
#include "table/base/OwnSeat.h"

using namespace protocol::literals;

namespace games {

using namespace holdem;

namespace {

namespace wire = protocol::holdem;
constexpr double AutoBetSeconds = 1;
constexpr int BetChips = 3;
constexpr int AllInChips = 5;
constexpr double TextSeconds = 2;
} // namespace

void TexasController::AddBettingHandlers() {
    room->On(wire::Turn, [this](const Message& m) { HandleTurn(ReadTurn(*seats, m)); });
    room->On(wire::Called,
             [this](const Message& m) { HandleCall(ReadAction(*seats, wire::Called, m), false); });
    room->On(wire::Raised,
             [this](const Message& m) { HandleCall(ReadAction(*seats, wire::Raised, m), true); });
    room->On(wire::WentAllIn,
             [this](const Message& m) { HandleAllIn(ReadAction(*seats, wire::WentAllIn, m)); });
    room->On(wire::Checked, [this](const Message& m) { HandleCheck(ReadAction(*seats, wire::Checked, m)); });
    room->On(wire::Folded, [this](const Message& m) { HandleFold(ReadAction(*seats, wire::Folded, m)); });
}

void TexasController::SetStatSit(int sit, EnumStat stat) {
    if (seats->Seat(sit).HasPlayer())
        seats->Seat(sit).SetStat(stat);
}

void TexasController::ClearStat(bool resetFold) {
    for (const int sit : seats->Numbers())
        seats->Seat(sit).ClearStat(resetFold, true);
}

void TexasController::HandleTurn(const Turn& turn) {
    SetRound(EnumTexasState::Turn);
    seats->StopTimer(SeatRing::All);
    SetStatSit(turn.sitNo, EnumStat::NONE);
    const double milliseconds = std::max(0.0, turn.offer.milliseconds - room->Latency());
    seats->StartTimer(turn.sitNo, milliseconds);
    if (!PIO::userHasTurn || !IsUser(turn.conId)) {
        if (PIO::userHasTurn && !PIO::userHasAllIn)
            betController->ShowToggle();
        return;
    }

    const BetOffer& offer = turn.offer;
    betController->HideToggle();
    if (PIO::userCheckOrFold) {
        if (offer.canCheck)
            AutoBet(turn.sitNo, EnumTexasBet::Check, EnumStat::CHECK);
        else if (offer.canFold)
            AutoBet(turn.sitNo, EnumTexasBet::Fold, EnumStat::FOLD);
    } else if (offer.canAllIn && PIO::userAllIn) {
        OwnSeat::SetAllIn(true);
        AutoBet(turn.sitNo, EnumTexasBet::AllIn, EnumStat::ALLIN);
    } else if (offer.canCall && PIO::userCallAny) {
        AutoBet(turn.sitNo, EnumTexasBet::Call, EnumStat::CALL);
    } else {
        Audio::PlayOneShot(EnumSound::turn2);
        betController->ResetToggle();
        BetOffer shown = offer;
        shown.milliseconds = milliseconds;
        betController->ShowBet(shown);
    }
}

void TexasController::AutoBet(int sit, EnumTexasBet bet, EnumStat stat) {
    After(AutoBetSeconds, [this, sit, bet, stat] {
        SetStatSit(sit, stat);
        PIO::Send<protocol::holdem::Bet>("action"_f = int(bet));
    });
}

void TexasController::HandleCall(const Action& action, bool raise) {
    const int sit = action.sitNo;
    seats->StopTimer(sit);
    SetStatSit(sit, raise ? EnumStat::RAISE : EnumStat::CALL);
    seats->Seat(sit).SetInHand(action.inHand);
    dealer->ShowHideText(NameAt(sit) + (raise ? " RAISE $" : " CALL $") + Util::FormatChip(action.amount),
                         TextSeconds);
    chips->DrawChip(sit, action.amount, action.inHand, BetChips).OnStart([raise] {
        Audio::PlayOneShot(raise ? EnumSound::raise : EnumSound::call);
        Audio::PlayOneShot(raise ? EnumSound::draise : EnumSound::dcall);
    });
    if (IsUser(action.conId))
        betController->HideBet();
}

void TexasController::HandleAllIn(const Action& action) {
    const int sit = action.sitNo;
    seats->StopTimer(sit);
    SetStatSit(sit, EnumStat::ALLIN);
    seats->Seat(sit).SetInHand(0);
    dealer->ShowHideText(NameAt(sit) + " ALLIN $" + Util::FormatChip(action.amount), TextSeconds);
    chips->DrawChip(sit, action.amount, 0, AllInChips).OnStart([] { Audio::PlayOneShot(EnumSound::dallin); });
    if (IsUser(action.conId)) {
        OwnSeat::SetAllIn(true);
        betController->HideBet();
    }
}

void TexasController::HandleCheck(const Action& action) {
    seats->StopTimer(action.sitNo);
    dealer->ShowHideText(NameAt(action.sitNo) + " CHECK", TextSeconds);
    SetStatSit(action.sitNo, EnumStat::CHECK);
    Audio::PlayOneShot(EnumSound::check);
    Audio::PlayOneShot(EnumSound::dcheckk);
    if (IsUser(action.conId))
        betController->HideBet();
}

void TexasController::Fold(int sit) {
    seats->StopTimer(sit);
    SetStatSit(sit, EnumStat::FOLD);
    seats->Seat(sit).SetDisabled(true);
    cards->Fold(sit);
    Audio::PlayOneShot(EnumSound::dfold);
    Audio::PlayOneShot(EnumSound::fold);
}

void TexasController::HandleFold(const Action& action) {
    dealer->ShowHideText(NameAt(action.sitNo) + " FOLD", TextSeconds);
    Fold(action.sitNo);
    if (IsUser(action.conId)) {
        betController->ResetHand();
        betController->HideBet();
        OwnSeat::SetInRound(false);
    }
}

} // namespace games
