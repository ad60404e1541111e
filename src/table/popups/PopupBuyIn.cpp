/*
 * Opens the buy-in window on given figures and sends the purchase with the player's name.
 */
#include "table/popups/PopupBuyIn.h"

using namespace protocol::literals;

namespace table {

void PopupBuyIn::Test(double curChips, double buyMin, double buyMax) {
    // The starting rung follows buyMax, so a small curChips does not lower it.
    const BuyLadder ladder(buyMin, buyMax);
    Present({.ladder = ladder, .balance = curChips}, ladder.HighestCovered(buyMax));
}

void PopupBuyIn::SendBuy(int sit, double amount) const {
    if (const User* user = User::Instance)
        PIO::Send<protocol::common::Buy>("seat"_f = sit, "amount"_f = amount, "name"_f = user->firstname,
                                         "last name"_f = user->lastname);
}

} // namespace table
