#pragma once

// At a table where seated players top up their chips and take part of them home while they keep the seat:
// the rules for both, and the chips that the second moves.

#include "service/tables/Seat.h"
#include "service/tables/TableReach.h"
#include "service/tables/TableTerms.h"

#include <optional>

namespace service {

class Cashier {
public:
    Cashier(const TableReach& context, const Room& table, const TableTerms& terms, int topUpLimit);

    // Whether a seated player may bring this amount more to a seat whose stack is `stack`, in a round or
    // between rounds: a whole number of chips that keeps the seat within the table's top-up limit, in
    // largest buy-ins.
    bool MayTopUp(Chips stack, double amount) const;
    // Why a seated player may not bring this amount more from a balance of `balance`, in the words that the
    // player is shown, which say that the top-up was refused; none where it may. Where `oneBuyIn`, the
    // amount is also one that a buy-in could be.
    std::optional<QString> TopUpRefusal(Chips stack, double amount, double balance, bool oneBuyIn) const;
    // Takes part of a seat's stack home: a whole amount, between rounds, and never all of it, which standing
    // up takes. False, with nothing done, for any other.
    bool CashOutSome(Seat& seat, double amount);

private:
    const TableReach& context;
    const Room& table;
    const TableTerms& terms;
    const int topUpLimit;
};

} // namespace service
