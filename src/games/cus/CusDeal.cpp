// From the end of one game to the player's hand: the countdown, the resets, the shuffle, the blinds and the
// deal.

#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "games/cus/CusController.h"
#include "table/base/OwnSeat.h"
#include "table/objects/scenery/Connection.h"

namespace games::cus {

// Restores the print first, since HandleOpen may have faded it and a clear can come before
// HandleFinish does so.
void CusController::ClearTable() {
    ShowPrint(true);
    offlinePlayer = nullptr;
    seats->StopTimer(SeatRing::All);
    money->Clear();
    cards->Clear();
}

// A message that does not count only stops the countdown and shows its text. A count resets the
// table only if EnterRound accepts the change to the Count state.
void CusController::HandleCount(const Count& count) {
    if (!count.counting)
        return dealer->StopCountDown(count.text);
    if (!EnterRound(CusState::Count))
        return;
    const QString caption = count.text.isEmpty() ? SingletonLanguange::Get("Generic035") : count.text;
    seats->StopTickSound();
    dealer->ShowHideText("GAME RESET", Dealer::Sentence);
    tableLogo->StartCountdown(count.seconds, caption, true);
    cards->Shuffle(false);
    money->ChipReset();
    // A seat marked WAIT keeps its mark; the others lose the one left from the last game.
    for (const int sitNo : sitAvailable)
        if (seats->Seat(sitNo).CurStat() != EnumStat::WAIT)
            seats->SetStat(sitNo, EnumStat::NONE);
}

void CusController::HandleReset(bool newRound, bool waiting) {
    // With myPlayer empty, HandleTurn and HandleBet treat every move as another's, and the end of
    // a deal fans no hand.
    if (myPlayer) {
        myPlayer.reset();
        betController->ResetBet();
    }
    cards->ResetTableCards({});
    // The results are kept by seat, so without this a seat could show the last game's gain or loss
    // again at the next finish.
    money->ForgetResults();
    PingData::Get().Set(0);
    const QString key = waiting ? "Generic045" : newRound ? "Generic036" : "Generic037";
    dealer->ShowHideText(SingletonLanguange::Get(key), waiting ? 0 : Dealer::Sentence);
    // A table that waits for players has no round: the stand would warn of a hand that is not being played.
    if (waiting)
        OwnSeat::SetInRound(false);
    money->ChipReset();
    cards->Shuffle(newRound);
}

void CusController::HandleBlindNCard(const Blinds& blinds) {
    cards->CollectAll();
    money->StopPaying();
    dealer->ShowHideText("BLIND " + Util::FormatChip(blinds.blind), Dealer::Sentence);
    // The blind is held as a positive amount and shown as a cost: a blind of 50 appears at the
    // seat as -50.
    for (const CusPlayer& player : blinds.players)
        seats->Seat(player.sit).SetValue(-player.endValue, 3, 3, true);
    // The deal hangs on the flight of the last player in the list. With no players there is no
    // active sequence, and nothing is dealt.
    const Sequence last = money->DrawBlinds(blinds.players);
    if (!last.IsActive())
        return;
    // The players are copied, because `blinds` is only a reference and the chips land after this
    // method has returned. myPlayer is tested when the deal ends, not here, as HandlePlayerCard
    // may fill it in between.
    last.OnComplete(Guard([this, players = blinds.players] {
        cards->DrawPlayerCards(players, Guard([this] {
                                   if (myPlayer)
                                       DrawPlayerTurn();
                               }));
    }));
}

void CusController::HandlePlayerCard(CusPlayer player) {
    if (!IsUser(player.conId))
        return;
    myPlayer = std::move(player);
    OwnSeat::SetInRound(true);
}

void CusController::DrawPlayerTurn() {
    DrawPlayerTurn(*myPlayer, {});
}

void CusController::DrawPlayerTurn(CusPlayer& user, OnCallback done) {
    // Compares addresses, not contents: only the very record in myPlayer counts as the own hand.
    // Another record is kept as a plain pointer, so it must outlive its use here.
    offlinePlayer = myPlayer && &*myPlayer == &user ? nullptr : &user;
    cards->FanHand(user, std::move(done));
}

} // namespace games::cus
