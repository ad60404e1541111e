// The betting half of a round: the room's messages of the blinds, bets and deals, and each seat's turn with
// the answer made ahead of it.

#include "app/ui/loading/LoadingBar.h"
#include "core/Clock.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "protocol/tables/QiuQiu.h"
#include "table/base/OwnSeat.h"

namespace games {

using namespace qiuqiu;

namespace wire = protocol::qiuqiu;

void QiuQiuController::AddBettingHandlers() {
    room->On(wire::Blinds, [this](const Message& m) {
        bets->HandleBlind(ReadBlinds(m));
        // A hand that deals in a player just told to wait for the next one takes that word back.
        if (PIO::userHasTurn && core::Clock::Current().Now() < std::exchange(waitBarUntil, 0))
            LoadingBar::Get().Hide(true);
    });
    room->On(wire::Deal, [this](const Message& m) { deals->HandleCard(ReadDealt(m)); });
    room->On(wire::Missed, [this](const Message& m) { deals->HandleFolded(ReadDealt(m)); });
    room->On(wire::Turn, [this](const Message& m) { HandleTurn(ReadTurn(m)); });
    room->On(wire::Called, [this](const Message& m) { bets->HandleBet(ReadBet(m, EnumStat::CALL)); });
    room->On(wire::Raised, [this](const Message& m) { bets->HandleBet(ReadBet(m, EnumStat::RAISE)); });
    room->On(wire::WentAllIn, [this](const Message& m) { bets->HandleBet(ReadBet(m, EnumStat::ALLIN)); });
    room->On(wire::Checked, [this](const Message& m) {
        const Fields f(wire::Checked, m);
        bets->HandleCheck(ReadSeat(f), f.String("name"));
    });
    room->On(wire::Folded, [this](const Message& m) {
        const Fields f(wire::Folded, m);
        bets->HandleFold(ReadSeat(f), f.String("conId"), f.String("name"));
    });
}

void QiuQiuController::HandleTurn(const SeatTurn& turn) {
    seats->StopTimer(SeatRing::All);
    seats->StartTimer(turn.sit, turn.offer.milliseconds - room->Latency());
    if (!PIO::userHasTurn)
        return;
    if (!IsUser(turn.connectId)) {
        if (!PIO::userHasAllIn)
            betController->ShowToggle(turn.offer);
        return;
    }
    betController->HideToggle();
    if (AnswerAhead(turn.sit, turn.offer))
        return;
    Audio::PlayOneShot(EnumSound::turn);
    betController->ResetToggle();
    betController->ShowBet(turn.offer);
}

// Carries out the choice made before the turn. False when the player has to choose after all.
bool QiuQiuController::AnswerAhead(int sit, const BetOffer& offer) {
    const auto answer = [&](EnumStat stat, void (*send)()) {
        seats->SetStat(sit, stat);
        send();
        return true;
    };
    if (PIO::userCheckOrFold && offer.canCheck)
        return answer(EnumStat::CHECK, PIO::Send<wire::Check>);
    if (PIO::userCheckOrFold)
        return !offer.canFold || answer(EnumStat::FOLD, PIO::Send<wire::Fold>);
    if (PIO::userAllIn && offer.canAllIn) {
        OwnSeat::SetAllIn(true);
        return answer(EnumStat::ALLIN, PIO::Send<wire::AllIn>);
    }
    return PIO::userCallAny && offer.canCall && answer(EnumStat::CALL, PIO::Send<wire::Call>);
}

} // namespace games
