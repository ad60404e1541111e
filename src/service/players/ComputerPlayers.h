#pragma once

// The regulars whom the service seats at its tables. Their profiles are in "AIObjects".

#include "core/Random.h"
#include "service/players/Accounts.h"

namespace service {

class ComputerPlayers {
public:
    explicit ComputerPlayers(Accounts& accounts) : accounts(accounts) {}

    // Gives a profile to each who has none yet.
    void Seed();

    static QStringList Ids();
    // One who is not among those taken, of a level that fits the table. Throws std::out_of_range when all
    // are.
    Identity Pick(int tableLevel, const QStringList& taken, core::Random& random);

private:
    Accounts& accounts;
};

} // namespace service
