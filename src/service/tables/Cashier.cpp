#include "service/tables/Cashier.h"

#include "rules/TopUp.h"

namespace service {

Cashier::Cashier(const TableReach& context, const Room& table, const TableTerms& terms, int topUpLimit)
    : context(context), table(table), terms(terms), topUpLimit(topUpLimit) {}

bool Cashier::MayTopUp(Chips stack, double amount) const {
    return IsWholeChips(amount) &&
           amount <= rules::LargestTopUp(double(stack), double(terms.buyMax), topUpLimit);
}

std::optional<QString> Cashier::TopUpRefusal(Chips stack, double amount, double balance,
                                             bool oneBuyIn) const {
    if (!IsWholeChips(amount) ||
        (oneBuyIn && (amount < double(terms.buyMin) || amount > double(terms.buyMax))))
        return QString("Top-up refused: that amount cannot be added here");
    if (!MayTopUp(stack, amount))
        return QString("Top-up refused: your seat would hold more chips than this table allows");
    if (amount > balance)
        return QString("Top-up refused: you do not have enough chips");
    return std::nullopt;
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
