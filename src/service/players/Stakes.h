#pragma once

// What players have brought to tables. A stake is kept on disk apart from the account, so that it goes back
// there when its room closes, and on the next start after a crash.

#include "service/players/Accounts.h"

namespace service {

class Stakes {
public:
    Stakes(Database& database, Accounts& accounts);

    // Moves an amount from the account into the player's stake at that room. Throws Refused as Debit does.
    // Gives the account's balance afterwards.
    double BuyIn(const QString& room, const QString& player, Currency currency, double amount);
    // Sets stakes to a round's outcome, all of them or none. Players without a stake there are passed over.
    void Settle(const QString& room, const std::map<QString, double>& stacks);
    // Adds to stakes what a round has settled so far, or takes it from them, all of them or none.
    void Adjust(const QString& room, const std::map<QString, double>& changes);
    // Returns the stake to the account and gives its amount; 0 when there is none.
    double CashOut(const QString& room, const QString& player);
    // The same for what is left of it in the middle of a round.
    double CashOut(const QString& room, const QString& player, double stack);

    double Amount(const QString& room, const QString& player);

    void ReturnRoom(const QString& room);
    void ReturnAll();

private:
    Database& database;
    Accounts& accounts;
};

} // namespace service
