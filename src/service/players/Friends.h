#pragma once

// Friendships and friend requests. Each is an entry in both players' records of "FriendObjects". At a table
// the room changes them through this class; in the menu the app writes the records, and this class says what
// it may.

#include "service/Config.h"
#include "service/players/Accounts.h"

namespace service {

// The numbers are the error codes of a table's "fren" answer. The app has a text of its own for each code up
// to 8; for any other it shows the answer's reason.
enum class FriendError {
    Failed = 0,
    AlreadyRequested = 2,
    NotPossible = 4,
    TheirListIsFull = 5,
    MyListIsFull = 6,
    Blocked = 7,
    AlreadyFriends = 8,
    ComputerPlayer = 9,
};

// The reason that a refusal carries.
QString ReasonOf(FriendError error);

class Friends {
public:
    Friends(Database& database, Records& records, Accounts& accounts, const Config& config)
        : database(database), records(records), accounts(accounts), config(config) {}

    // These give no error when they succeed.
    std::optional<FriendError> Request(const QString& player, const QString& other);
    std::optional<FriendError> Accept(const QString& player, const QString& other);
    // Also rejects or withdraws a request.
    std::optional<FriendError> Remove(const QString& player, const QString& other);

    // The stored text that describes `other` to `holder`; empty when there is none.
    QString Entry(const QString& holder, const QString& other);
    QStringList AcceptedFriends(const QString& player);

    // Throws Refused unless the player may turn the stored record into the changed one.
    void CheckWrite(const QString& player, const DatabaseObject& stored, const DatabaseObject& changed);

private:
    DatabaseObject Load(const QString& player);
    bool IsFull(const QString& player);
    bool MayWriteEntry(const QString& player, const DatabaseObject& stored, const QString& about,
                       const QString& text);
    void WriteBoth(const QString& sender, const QString& receiver, const QString& status);

    Database& database;
    Records& records;
    Accounts& accounts;
    const Config& config;
};

} // namespace service
