// A game on this table with no room behind it: the deal of known cards, the panel's turn for any seat, and
// each move applied at once.

#include "games/cus/CusController.h"

namespace games::cus {

namespace {

constexpr double CardDrawDelay = 0.05;
constexpr double DealSeconds = 1;
constexpr double PassNoticeSeconds = 1;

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
        Audio::PlayOneShot(EnumSound::dpass);
        Audio::PlayOneShot(EnumSound::check);
        dealer->ShowHideText(Format("Player {0} PASS ", user.sit), PassNoticeSeconds);
        seats->SetStat(user.sit, EnumStat::PASS);
        After(0, Guard(std::move(done)));
        return;
    }
    if (cards.empty()) {
        PosCardRm& row = *Seat(user.sit).posCard;
        for (const rules::RMCard& value : user.hand.selected)
            if (Cardrm* card = row.Count() > int(cards.size()) ? row.CardList[cards.size()].Get() : nullptr) {
                card->SetValue(value);
                card->ShowFrontFace();
                cards.push_back(card);
            }
    }
    PlayCards(user, std::move(cards), [&user, done] {
        user.hand.RemoveCardFromSelected();
        core::Call(done);
    });
}

} // namespace games::cus
