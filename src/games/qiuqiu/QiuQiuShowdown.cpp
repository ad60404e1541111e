/*
 * Turns the server's news about the end of a round into calls on the seats, the hands, the bet
 * panel, the dealer's text and the chips. It keeps no round state itself; what to do with the
 * player's own hand is read from PIO. HandleCount offers the ready button, whose press sends the
 * arrangement through ReadyCallback.
 */
#include "games/qiuqiu/QiuQiuShowdown.h"

#include "protocol/tables/QiuQiu.h"

namespace games {

using namespace qiuqiu;
using namespace protocol::literals;

void QiuQiuShowdown::HandleWait() {
    seats->StopTimer(SeatRing::All);
    seats->SetStat(SeatRing::All, EnumStat::WAIT);
}

void QiuQiuShowdown::HandleCount(const std::vector<ArrangeTime>& times) {
    dealer->ShowHideText("Ready to open cards", Dealer::Sentence);
    seats->StopTimer(SeatRing::All);
    for (const ArrangeTime& time : times) {
        if (IsUser(time.connectId))
            betController->ShowReady(Guard([this] { ReadyCallback(); }), time.milliseconds);
        // The time that the message spent on its way is taken off: 20000 ms at a latency of 150
        // leaves 19850.
        seats->StartTimer(time.sit, time.milliseconds - room->Latency());
    }
}

void QiuQiuShowdown::ReadyCallback() {
    tiles->posTouch->GetReadyCards(Guard([this](const std::vector<Ref<Card>>& cards) {
        // The order of the four tiles is the arrangement, so they are sent as they lie.
        PIO::Send<protocol::qiuqiu::Arrange>("tile"_f = cards[0]->faceIdx, "tile"_f = cards[1]->faceIdx,
                                             "tile"_f = cards[2]->faceIdx, "tile"_f = cards[3]->faceIdx);
        tiles->RestorePlayerTurn(PIO::userSitNo);
    }));
}

void QiuQiuShowdown::HandleReady(int sit, const QString& connectId) {
    Audio::PlayOneShot(EnumSound::ready);
    seats->SetStat(sit, EnumStat::READY);
    seats->StopTimer(sit);
    if (IsUser(connectId) && PIO::userHasTurn)
        betController->HideReady();
}

void QiuQiuShowdown::HandleStop() {
    seats->StopTimer(SeatRing::All);
    if (PIO::userHasTurn)
        betController->HideReady();
    betController->HideBet();
}

void QiuQiuShowdown::HandleOpen(const std::vector<CardData>& hands) {
    dealer->ShowHideText("OPENING CARDS", Dealer::Sentence);
    seats->StopTimer(SeatRing::All);
    for (const CardData& hand : hands)
        seats->SetStat(hand.sit, EnumStat::NONE);
    // An own hand that is turned up or folded goes back first, and the opening waits for it. The
    // callback copies `hands`, which may be gone by then.
    if (PIO::userHasTurn || PIO::userHasFolded)
        tiles->RestorePlayerTurn(PIO::userSitNo, Guard([this, hands] { tiles->Open(hands); }));
    else
        tiles->Open(hands);
}

void QiuQiuShowdown::HandleWin(const std::vector<WinData>& shares, EnumStat stat) {
    // Comes before the empty check, so that the hand is put back even when nobody gets a share.
    if (PIO::userHasTurn)
        tiles->RestorePlayerTurn(PIO::userSitNo);
    if (shares.empty())
        return;
    std::vector<int> winSits;
    for (const WinData& share : shares) {
        winSits.push_back(share.sit);
        chips->Win(share, stat);
    }
    tiles->SetWinnerCardAlpha(winSits);
}

} // namespace games
