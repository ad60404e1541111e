#pragma once

// The older account store, from which a player's progress moves into the player database once.

#include "service/players/Accounts.h"

#include <QJsonObject>

namespace service {

class LegacyAccounts {
public:
    LegacyAccounts(Database& database, Accounts& accounts);

    // Does nothing for a player whose legacy record is known already, moved or not.
    void Add(const QString& player, const QJsonObject& record);

    // The bearer token that grants the move; empty when the player has nothing to move.
    QString Grant(const QString& player);
    // These throw Refused for a token that was not granted.
    QByteArray Fetch(const QString& token);
    void Delete(const QString& token);

    // Writes the store's own copy of the record over the player's. Throws Refused unless the move was granted
    // and has not been made.
    void Move(const QString& player);

private:
    Database& database;
    Accounts& accounts;
};

} // namespace service
