// Turns and plays: the seat's timer, the player's choice on the panel, and every move shown once the room
// has accepted it.

#include "games/cus/CusController.h"
#include "games/cus/CusRow.h"
#include "protocol/tables/Cus.h"
#include "table/popups/PopupStand.h"

using namespace protocol::literals;

namespace games::cus {

void CusController::HandleTurn(const Turn& turn) {
    seats->StopTimer(SeatRing::All);
    seats->SetStat(turn.sitNo, EnumStat::NONE);
    cards->TurnTarget().ResetTargets();
    const double time = std::max(0.0, turn.milliseconds - room->Latency());
    const bool own = PIO::userHasTurn && myPlayer && myPlayer->conId == turn.conId && IsUser(turn.conId);
    seats->StartTimer(turn.sitNo, time);
    if (!own)
        return;
    // A hand whose cards were gathered before they could be fanned, by a state that came in between, is
    // fanned from the deck.
    if (layout->posTurn->Empty() && layout->DealInProgress == 0 && !myPlayer->hand.cards.empty()) {
        PosCardRm& row = *layout->Seat(myPlayer->sit).posCard;
        while (row.Count() < std::ssize(myPlayer->hand.cards) && layout->deck->TopCard())
            DealCusCard(row, {}, layout->deck->TopCard(), 0, 0, false);
        DrawPlayerTurn();
    }
    myPlayer->firstTurn = turn.leads;
    myPlayer->inturn = true;
    cards->TurnTarget().SetTargets(turn.target);
    if (PopupManager::IsShowing<PopupStand>())
        return betController->HideTurn();
    // The turn is given with the full time, which restarts the seat's timer.
    seats->SetStat(turn.sitNo, EnumStat::NONE);
    seats->StartTimer(turn.sitNo, turn.milliseconds);
    Audio::PlayOneShot(EnumSound::turn2);
    betController->EnableTurn(
        turn.firstRound, !turn.leads, turn.milliseconds, [this](EnumCusBet bet, std::vector<Cardrm*>) {
            if (!myPlayer)
                return;
            myPlayer->enumCusBet = bet;
            if (bet == EnumCusBet::Pass)
                PIO::Send<protocol::cus::Play>("move"_f = int(bet));
            else
                PIO::Send<protocol::cus::Play>("move"_f = int(bet),
                                               "cards"_f = QString::fromStdString(
                                                   rules::CardUtilRm::EncodeCard(myPlayer->hand.selected)));
        });
}

void CusController::HandleBet(CusPlayer player) {
    seats->StopTimer(player.sit);
    const bool own = PIO::userHasTurn && myPlayer && myPlayer->conId == player.conId;
    if (own) {
        betController->HideTurn();
        myPlayer->enumCusBet = player.enumCusBet;
        myPlayer->inturn = false;
    }
    if (player.enumCusBet == EnumCusBet::Pass)
        return cards->ShowPass(player.sit);
    if (own) {
        std::vector<Cardrm*> shown;
        // A play that the fan does not hold is none of this table's.
        for (const rules::RMCard& value : player.hand.selected)
            for (Cardrm* card : layout->posTurn->CardList)
                if (card->Value() == value)
                    shown.push_back(card);
        if (shown.empty() || shown.size() != player.hand.selected.size())
            return;
        myPlayer->hand.selected = player.hand.selected;
        return cards->PlayCards(*myPlayer, std::move(shown), [this] {
            if (!myPlayer)
                return;
            myPlayer->hand.RemoveCardFromSelected();
            betController->SortCard(betController->cardSort);
            betController->UpdateCombo(false);
        });
    }
    cards->PlayCards(player, cards->TopCardsShowing(player.sit, player.hand.selected), {});
}

void CusController::HandleTarget() {
    cards->ResetTableCards("NEW ROUND");
}

} // namespace games::cus
