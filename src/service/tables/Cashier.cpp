#include "service/tables/Cashier.h"

#include "rules/TopUp.h"

#include <algorithm>

namespace service {

Cashier::Cashier(const TableReach& context, const Room& table, const TableTerms& terms, int topUpLimit)
    : context(context), table(table), terms(terms), topUpLimit(topUpLimit) {}

Cashier::TopUp Cashier::TopUpOf(const Seat& seat, double amount, double balance, bool oneBuyIn) const {
    if (!IsWholeChips(amount) || amount <= 0 ||
        (oneBuyIn && (amount < double(terms.buyMin) || amount > double(terms.buyMax))))
        return {.refusal = "Top-up refused: that amount cannot be added here"};
    const double fits = rules::LargestTopUp(double(HeldAtTable(seat)), double(terms.buyMax), topUpLimit);
    if (fits <= 0)
        return {.refusal = "Top-up refused: your seat already holds as many chips as this table allows"};
    const Chips adds = Chips(std::min(amount, fits));
    if (double(adds) > balance)
        return {.refusal = "Top-up refused: you do not have enough chips"};
    return {.adds = adds};
}

Chips Cashier::HeldAtTable(const Seat& seat) const {
    // Bets leave the stack at once but the stake only when the round is settled: without them a seat at
    // the limit could bet and top up, again and again, within one round.
    return seat.inRound ? Chips(context.stakes.Amount(table.Id(), seat.connectId)) : seat.stack;
}

bool Cashier::CashOutSome(Seat& seat, double amount) {
    if (seat.inRound || !IsWholeChips(amount) || amount >= double(seat.stack))
        return false;
    context.database.Transaction([&] {
        context.stakes.CashOut(table.Id(), seat.connectId, double(seat.stack));
        seat.stack -= Chips(amount);
        context.stakes.BuyIn(table.Id(), seat.connectId, terms.currency, double(seat.stack));
    });
    return true;
}

} // namespace service
