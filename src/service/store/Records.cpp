/*
 * Keeps versioned records in one SQLite table, behind a cache and a map of writes held back during
 * a transaction. Reads look at the held writes first, then the cache, then the table. Put holds a
 * record while a transaction is open, and the database's settling signal writes it out before the
 * transaction ends or another begins inside it. A rollback drops both the map and the cache.
 */
#include "service/store/Records.h"

#include "protocol/Wire.h"
#include "service/Errors.h"

namespace service {
namespace {

constexpr int CachedRecords = 2048;

// Expects the columns in the order key, version, data, as both SELECTs below give them.
DatabaseObject Read(const QString& table, const Database::Row& row) {
    const QString key = row[0].toString();
    try {
        DatabaseObject record = protocol::DecodeObject(row[2].toByteArray());
        record.MarkStored(table, key, row[1].toLongLong());
        return record;
    } catch (const protocol::MalformedMessage&) {
        throw ServiceFailure("The record " + key + " of " + table + " is damaged");
    }
}

} // namespace

Records::Records(Database& database) : database(database), cache(CachedRecords) {
    database.Execute("CREATE TABLE IF NOT EXISTS records (name TEXT NOT NULL, key TEXT NOT NULL, "
                     "version INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (name, key))");
    database.settling.Add(this, [this] { WriteHeld(); });
    // Held entries are all from the transaction being undone, since beginning it wrote out the
    // earlier ones. The cache may contain its versions too, so it is emptied and refilled from the
    // table.
    database.rolledBack.Add(this, [this] {
        held.clear();
        cache.clear();
    });
}

std::optional<DatabaseObject> Records::Load(const QString& table, const QString& key) {
    // The cache may have let go of a record that is still to be written.
    if (const auto found = held.find({table, key}); found != held.end())
        return found->second;
    if (const DatabaseObject* cached = cache.object({table, key}))
        return *cached;
    const auto rows =
        database.Query("SELECT key, version, data FROM records WHERE name = ? AND key = ?", {table, key});
    if (rows.empty())
        return std::nullopt;
    const DatabaseObject record = Read(table, rows.front());
    // The cache owns this copy and may delete it at a later insert, which is why callers get
    // records by value. Absent keys are not cached.
    cache.insert({table, key}, new DatabaseObject(record));
    return record;
}

DatabaseObject Records::LoadOrNew(const QString& table, const QString& key) {
    DatabaseObject record = Load(table, key).value_or(DatabaseObject());
    record.MarkStored(table, key, record.Version());
    return record;
}

std::vector<DatabaseObject> Records::LoadAll(const QString& table) {
    // The SELECT sees the table alone, so held records must be in it first.
    WriteHeld();
    std::vector<DatabaseObject> records;
    for (const auto& row :
         database.Query("SELECT key, version, data FROM records WHERE name = ? ORDER BY key", {table}))
        records.push_back(Read(table, row));
    return records;
}

DatabaseObject Records::Put(const QString& table, const QString& key, DatabaseObject record) {
    // The version inside the given record is ignored. From a stored version 4, three saves in one
    // transaction give 5, 6 and 7, because Load finds the held record, and a single row with
    // version 7 is written.
    const qint64 version = LoadOrNew(table, key).Version() + 1;
    record.MarkStored(table, key, version);
    const Address address{table, key};
    if (database.InTransaction())
        held.insert_or_assign(address, record);
    else
        Write(address, record);
    cache.insert(address, new DatabaseObject(record));
    return record;
}

void Records::Write(const Address& address, const DatabaseObject& record) {
    database.Execute("INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?)",
                     {address.first, address.second, record.Version(), protocol::EncodeObject(record)});
}

// In the transaction that ends or, when one begins, in the one around it.
void Records::WriteHeld() {
    // An entry is erased only after its write has succeeded.
    for (auto next = held.begin(); next != held.end(); next = held.erase(next))
        Write(next->first, next->second);
}

void Records::Delete(const QString& table, const QString& key) {
    // Left in the map, the record would be written back when the transaction ends.
    held.erase({table, key});
    database.Execute("DELETE FROM records WHERE name = ? AND key = ?", {table, key});
    cache.remove({table, key});
}

void Records::Clear(const QString& table) {
    std::erase_if(held, [&](const auto& entry) { return entry.first.first == table; });
    database.Execute("DELETE FROM records WHERE name = ?", {table});
    // Drops other tables' records as well, which costs no more than reading them again.
    cache.clear();
}

} // namespace service
