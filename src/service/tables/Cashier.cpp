#include "service/tables/Cashier.h"

namespace service {

Cashier::Cashier(const TableReach& context, const Room& table, const TableTerms& terms, int topUpLimit)
    : context(context), table(table), terms(terms), topUpLimit(topUpLimit) {}

bool Cashier::MayTopUp(Chips stack, double amount) const {
    return IsWholeChips(amount) && double(stack) + amount <= double(terms.buyMax * topUpLimit);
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
