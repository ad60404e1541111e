// A game on this table with no room behind it: the deal of known cards, the panel's turn for any seat, and
// each move applied at once.

#include "games/cus/CusController.h"

namespace games::cus {

namespace {

constexpr double CardDrawDelay = 0.05;
constexpr double DealSeconds = 1;

} // namespace

void CusController::DrawPlayerCard(const rules::Cards& cards, OnCallback done, bool open) {
    if (cards.empty())
        return core::Call(done);
    ++DealInProgress;
    handsOpen = open;
    const Sequence seq = NewSequence();
    for (int index = 0; const rules::RMCard& value : cards) {
        if (!corners.contains(value.sit))
            continue;
        Cardrm* card = deck->TopCard();
        if (!card)
            break;
        card->SetValue(value);
        if (open)
            card->ShowFrontFace();
        Seat(value.sit).posCard->DrawPlayerCardCus(seq, card, DealSeconds, CardDrawDelay * index++, open);
    }
    seq.OnComplete(Guard([this, done, open] {
        for (const int sitNo : sitAvailable)
            Seat(sitNo).posCard->SetCardCount(!open);
        DealInProgress = std::max(0, DealInProgress - 1);
        core::Call(done);
    }));
}

void CusController::EnableTurn(CusPlayer& user, bool firstRound, bool canPass, double milliseconds,
                               OnCallback done) {
    offlinePlayer = &user;
    seats->SetStat(user.sit, EnumStat::NONE);
    seats->StartTimer(user.sit, milliseconds);
    Audio::PlayOneShot(EnumSound::turn2);
    betController->EnableTurn(firstRound, canPass, milliseconds,
                              [this, &user, done](EnumCusBet bet, std::vector<Cardrm*> cards) {
                                  user.enumCusBet = bet;
                                  HandleCard(user, std::move(cards), [this, &user, done] {
                                      user.inturn = false;
                                      betController->SortCard(betController->cardSort);
                                      core::Call(done);
                                  });
                              });
}

void CusController::HandleCard(CusPlayer& user, std::vector<Cardrm*> cards, OnCallback done) {
    seats->StopTimer(user.sit);
    if (user.enumCusBet != EnumCusBet::Play || user.hand.selected.empty()) {
        ShowPass(user.sit);
        After(0, Guard(std::move(done)));
        return;
    }
    if (cards.empty())
        cards = TopCardsShowing(user.sit, user.hand.selected);
    PlayCards(user, std::move(cards), [&user, done] {
        user.hand.RemoveCardFromSelected();
        core::Call(done);
    });
}

} // namespace games::cus
