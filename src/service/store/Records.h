#pragma once

// The player database: named tables of database objects, each found by its key and counting its saves.
// Within a transaction a record is written once, as it stands when the transaction ends, however often it
// was saved in it: the end of a round saves a player's record for each thing that it counts.

#include "protocol/Operations.h"
#include "service/store/Database.h"

#include <QCache>

#include <optional>

namespace service {

using protocol::DatabaseArray;
using protocol::DatabaseObject;

class Records : private core::Trackable {
public:
    explicit Records(Database& database);

    std::optional<DatabaseObject> Load(const QString& table, const QString& key);
    // A record that does not exist comes back empty, with version 0.
    DatabaseObject LoadOrNew(const QString& table, const QString& key);
    // In the order of their keys.
    std::vector<DatabaseObject> LoadAll(const QString& table);

    // Replaces what is stored, and gives the record with its new version.
    DatabaseObject Put(const QString& table, const QString& key, DatabaseObject record);
    void Delete(const QString& table, const QString& key);
    void Clear(const QString& table);

private:
    using Address = std::pair<QString, QString>;

    void Write(const Address& address, const DatabaseObject& record);
    void WriteHeld();

    Database& database;
    QCache<Address, DatabaseObject> cache;
    // What the open transaction has saved and not yet written, each with its new version.
    std::map<Address, DatabaseObject> held;
};

} // namespace service
