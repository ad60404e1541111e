// A game on this table with no room behind it: the panel's turn for any seat, and each move applied at
// once.

#include "games/cus/CusController.h"

namespace games::cus {

// The callbacks hold `user` by reference until the play has been drawn, so the record must stay
// where it is until `done` is called. The bet is stored before HandleCard runs, because that
// method decides by it between a play and a pass.
void CusController::EnableTurn(CusPlayer& user, bool firstRound, bool canPass, double milliseconds,
                               OnCallback done) {
    offlinePlayer = &user;
    seats->SetStat(user.sit, EnumStat::NONE);
    seats->StartTimer(user.sit, milliseconds);
    Audio::PlayOneShot(EnumSound::turn2);
    betController->EnableTurn(firstRound, canPass, milliseconds,
                              [this, &user, done](EnumCusBet bet, std::vector<Cardrm*> chosen) {
                                  user.enumCusBet = bet;
                                  HandleCard(user, std::move(chosen), [this, &user, done] {
                                      user.inturn = false;
                                      betController->SortCard(betController->cardSort);
                                      core::Call(done);
                                  });
                              });
}

void CusController::HandleCard(CusPlayer& user, std::vector<Cardrm*> shown, OnCallback done) {
    seats->StopTimer(user.sit);
    // A play with nothing selected is treated as a pass, and the hand stays as it is.
    if (user.enumCusBet != EnumCusBet::Play || user.hand.selected.empty()) {
        cards->ShowPass(user.sit);
        After(0, Guard(std::move(done)));
        return;
    }
    // Without chosen card objects, cards of the seat's row are made to show the selected values.
    if (shown.empty())
        shown = cards->TopCardsShowing(user.sit, user.hand.selected);
    // The hand gives up its cards only when the play reports back, so `selected` must not change
    // before then.
    cards->PlayCards(user, std::move(shown), [&user, done] {
        user.hand.RemoveCardFromSelected();
        core::Call(done);
    });
}

} // namespace games::cus
