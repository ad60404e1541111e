// Turns and plays: the seat's timer, the player's choice on the panel, and every move shown once the room
// has accepted it.

#include "games/cus/CusController.h"
#include "protocol/tables/Cus.h"
#include "table/popups/PopupStand.h"

namespace games::cus {

namespace {

using rules::EnumHandRankCus;

constexpr double PassNoticeSeconds = 1;
constexpr double BeforePlaySeconds = 0.1;
constexpr double ToTableSeconds = 0.3;

EnumSound VoiceOf(EnumHandRankCus kind) {
    switch (kind) {
    case EnumHandRankCus::Single: return EnumSound::dsin;
    case EnumHandRankCus::Pair: return EnumSound::dpai;
    case EnumHandRankCus::ThreeOfKind: return EnumSound::dtok;
    case EnumHandRankCus::Straight: return EnumSound::dstr;
    case EnumHandRankCus::Flush: return EnumSound::dfls;
    case EnumHandRankCus::FullHouse: return EnumSound::dful;
    case EnumHandRankCus::FourOfKind: return EnumSound::dfok;
    default: return EnumSound::dstf;
    }
}

} // namespace

void CusController::HandleTurn(const Turn& turn) {
    seats->StopTimer(SeatRing::All);
    seats->SetStat(turn.sitNo, EnumStat::NONE);
    turnTarget.ResetTargets();
    const double time = std::max(0.0, turn.milliseconds - room->Latency());
    const bool own = PIO::userHasTurn && myPlayer && myPlayer->conId == turn.conId && IsUser(turn.conId);
    seats->StartTimer(turn.sitNo, time);
    if (!own)
        return;
    // A hand whose cards were gathered before they could be fanned, by a state that came in between, is
    // fanned from the deck.
    if (posTurn->Empty() && DealInProgress == 0 && !myPlayer->hand.cards.empty()) {
        PosCardRm& row = *Seat(myPlayer->sit).posCard;
        while (row.Count() < std::ssize(myPlayer->hand.cards) && deck->TopCard())
            row.DrawPlayerCardCus({}, deck->TopCard(), 0, 0, false);
        DrawPlayerTurn();
    }
    myPlayer->firstTurn = turn.leads;
    myPlayer->inturn = true;
    turnTarget.SetTargets(turn.target);
    if (PopupManager::IsShowing<PopupStand>())
        return betController->HideTurn();
    Audio::PlayOneShot(EnumSound::turn2);
    betController->EnableTurn(
        turn.firstRound, !turn.leads, time, [this](EnumCusBet bet, std::vector<Cardrm*>) {
            if (!myPlayer)
                return;
            myPlayer->enumCusBet = bet;
            if (bet == EnumCusBet::Pass)
                PIO::Send<protocol::cus::Play>(int(bet));
            else
                PIO::Send<protocol::cus::Play>(
                    int(bet), QString::fromStdString(rules::CardUtilRm::EncodeCard(myPlayer->hand.selected)));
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
        return ShowPass(player.sit);
    if (own) {
        std::vector<Cardrm*> cards;
        // A play that the fan does not hold is none of this table's.
        for (const rules::RMCard& value : player.hand.selected)
            for (Cardrm* card : posTurn->CardList)
                if (card->Value() == value)
                    cards.push_back(card);
        if (cards.size() != player.hand.selected.size())
            return;
        myPlayer->hand.selected = player.hand.selected;
        return PlayCards(*myPlayer, std::move(cards), [this] {
            if (!myPlayer)
                return;
            myPlayer->hand.RemoveCardFromSelected();
            betController->SortCard(betController->cardSort);
            betController->UpdateCombo(false);
        });
    }
    PlayCards(player, TopCardsShowing(player.sit, player.hand.selected), {});
}

// As many as the row has.
std::vector<Cardrm*> CusController::TopCardsShowing(int sitNo, const rules::Cards& played) const {
    std::vector<Cardrm*> cards;
    PosCardRm& row = *Seat(sitNo).posCard;
    for (const rules::RMCard& value : played)
        if (Cardrm* card = row.Count() > int(cards.size()) ? row.CardList[cards.size()].Get() : nullptr) {
            card->SetValue(value);
            card->ShowFrontFace();
            cards.push_back(card);
        }
    return cards;
}

void CusController::ShowPass(int sitNo) {
    Audio::PlayOneShot(EnumSound::dpass);
    Audio::PlayOneShot(EnumSound::check);
    dealer->ShowHideText(Format("Player {0} PASS ", sitNo), PassNoticeSeconds);
    seats->SetStat(sitNo, EnumStat::PASS);
}

// The latest play goes greyed to the first pile, and this one onto the second.
void CusController::PlayCards(CusPlayer& player, std::vector<Cardrm*> cards, OnCallback done) {
    MoveChipDealer(player.sit);
    PosCardRm& previous = *posTableCards[0];
    previous.SetDisabled({}, false, 1, true, false, false, 0);
    previous.MoveAllTo(*deck->posShuffleCenter);
    std::vector<Cardrm*> latest;
    for (Cardrm* card : posTableCards[1]->CardList)
        latest.push_back(card);
    LayOnTable(0, latest, true, ToTableSeconds, NewSequence());
    rules::Cards played = player.hand.selected;
    const EnumHandRankCus kind = rules::CusEvaluator::GetHandRank(played);
    const int sitNo = player.sit;
    After(BeforePlaySeconds, [this, cards, played, kind, sitNo, done] {
        Audio::PlayOneShot(EnumSound::open);
        for (Cardrm* card : cards)
            card->SetColor(Qt::white, 0.5);
        if (PIO::userSitNo == sitNo)
            betController->SetHandRank(false, {});
        const Sequence seq = NewSequence();
        LayOnTable(1, cards, false, ToTableSeconds, seq);
        seq.OnComplete(Guard([this, played, kind, sitNo, done] {
            Audio::PlayOneShot(EnumSound::open);
            SetTableRank(kind);
            turnTarget.SetTargets(played);
            for (const int seat : sitAvailable)
                if (seats->Seat(seat).CurStat() != EnumStat::WAIT)
                    seats->SetStat(seat, EnumStat::NONE);
            Seat(sitNo).posCard->SetCardCount(!handsOpen);
            if (handsOpen)
                Seat(sitNo).posCard->LayOpenCus({}, ToTableSeconds);
            core::Call(done);
        }));
    });
}

void CusController::LayOnTable(int pile, std::vector<Cardrm*> cards, bool disabled, double seconds,
                               const Sequence& seq) {
    const int count = int(cards.size());
    for (int index = 0; index < count; ++index)
        posTableCards[pile]->DrawTableCus(seq, cards[index], index, TableSlot(pile, count, index), disabled,
                                          seconds);
}

void CusController::HandleTarget() {
    ResetTableCards("NEW ROUND");
}

void CusController::SetTableRank(EnumHandRankCus handRank) {
    if (handRank == EnumHandRankCus::None) {
        posTableCards[1]->SetRankResult(rules::EnumHandRank::None, {});
        lastRank = handRank;
        return;
    }
    const bool repeats = handRank == lastRank;
    if (!repeats || (handRank != EnumHandRankCus::Single && handRank != EnumHandRankCus::Pair))
        Audio::PlayOneShot(VoiceOf(handRank));
    if (repeats)
        return;
    const QString name = KindName(handRank).toUpper();
    posTableCards[1]->SetRankResult(rules::EnumHandRank::None, name);
    dealer->ShowHideText(name, Dealer::Sentence);
    Audio::PlayOneShot(EnumSound::success);
    lastRank = handRank;
}

} // namespace games::cus
