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

    // What a seated player's request for this amount more brings to the seat, from a balance of
    // `balance`: a whole number of chips, of which the seat takes what fits under the table's top-up limit
    // (in largest buy-ins), the rest staying in the balance. Where `oneBuyIn`, the amount asked for is one
    // that a buy-in could be.
    struct TopUp {
        Chips adds = 0;
        // In the words that the player is shown, which say that the top-up was refused; empty where the
        // seat takes `adds`.
        QString refusal;
    };
    TopUp TopUpOf(const Seat& seat, double amount, double balance, bool oneBuyIn) const;
    // What the limit counts: everything that the seat has at the table, its bets in a running round
    // included, which is what its stake holds until the round is settled.
    Chips HeldAtTable(const Seat& seat) const;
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
