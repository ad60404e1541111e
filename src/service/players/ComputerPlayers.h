#pragma once

// The regulars whom the service seats at its tables. Their profiles are in "AIObjects".

#include "core/Random.h"
#include "service/players/Accounts.h"

#include <QSet>

namespace service {

class ComputerPlayers {
public:
    explicit ComputerPlayers(Accounts& accounts) : accounts(accounts) {}

    // Gives a profile to each who has none yet.
    void Seed();

    static QStringList Ids();
    // One who is not among those taken, of a level that fits the table, and at no other table while any such
    // is free. Throws std::out_of_range when all are taken.
    Identity Pick(int tableLevel, const QStringList& taken, core::Random& random);

    // A computer player sits at one table at a time: the tables say when one sits down and when it leaves.
    void Seated(const QString& id) { seated.insert(id); }
    void Left(const QString& id) { seated.remove(id); }
    bool IsSeated(const QString& id) const { return seated.contains(id); }

private:
    Accounts& accounts;
    QSet<QString> seated;
};

} // namespace service
