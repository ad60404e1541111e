/*
 * Answers the apps' requests to load, list, save and delete records. Reads are confined to the
 * tables that ReadableTable names, and records leave through RecordsResult, which strips other
 * players' private details. Writes reach friend records alone, each one checked by
 * Friends::CheckWrite against what is stored; a player's own account record is the special case in
 * SaveOne. Refusals are thrown, so one bad key or record ends the whole call without a result.
 */
#include "service/api/Operations.h"

namespace service {
namespace {

namespace table = protocol::table;

constexpr qsizetype MaxKeys = 200;

// A player's private details are for that player alone.
DatabaseObject AsSeenBy(const QString& player, DatabaseObject record) {
    // The record is a copy, so removing the paths leaves the stored details alone.
    if (record.Key() != player)
        for (const char* path : {"Online.Email", "Online.Login", "Online.ip"})
            record.Remove(path);
    return record;
}

DatabaseObject RecordsResult(const Call& call, const std::vector<DatabaseObject>& records) {
    return ListResult(records, [&](const DatabaseObject& record) {
        return protocol::PackRecord(AsSeenBy(call.player, record));
    });
}

QString ReadableTable(const Call& call) {
    const QString name = call.arguments.GetString("table");
    // A table added here becomes readable through Load at once, with only the three paths in
    // AsSeenBy held back.
    if (!QStringList{table::PlayerObjects, table::RoomObjects, table::PayVaultItems, table::FriendObjects,
                     table::OnlineObjects, table::AIObjects}
             .contains(name))
        throw Refused("There is no such table");
    return name;
}

QStringList Keys(const Call& call) {
    QStringList keys = call.Texts("keys");
    // Counted before duplicates go, so 201 copies of one key are refused as well.
    if (keys.size() > MaxKeys)
        throw Refused(protocol::error::InvalidArgument, "Too many keys");
    keys.removeDuplicates();
    return keys;
}

DatabaseObject Load(const Call& call) {
    const QString name = ReadableTable(call);
    std::vector<DatabaseObject> found;
    for (const QString& key : Keys(call)) {
        // The ranking rows look for everybody on a board among the players, computer players included.
        const bool ranked = name == table::PlayerObjects && IsComputer(key);
        // A key without a record is left out, so the answer can be shorter than the list of keys
        // and must be matched by key, not by position.
        if (const auto record = call.context.records.Load(ranked ? table::AIObjects : name, key))
            found.push_back(*record);
    }
    return RecordsResult(call, found);
}

// The one index, "ByActive", holds the records by their "Active" property, in the order of their keys.
DatabaseObject LoadRange(const Call& call) {
    const QString name = ReadableTable(call);
    if (call.arguments.GetString("index") != "ByActive" ||
        (name != table::RoomObjects && name != table::PayVaultItems))
        throw Refused(protocol::error::InvalidArgument, "There is no such index");
    std::vector<DatabaseObject> found;
    // The limit counts matching records only: with a limit of 2 and matches a, c and d, the answer
    // holds a and c. A limit of 0 or less gives none.
    for (const DatabaseObject& record : call.context.records.LoadAll(name))
        if (record.GetBool("Active") == call.arguments.GetBool("value") &&
            std::ssize(found) < call.arguments.GetInt("limit"))
            found.push_back(record);
    return RecordsResult(call, found);
}

// A friend record has no nested objects, so a path is a property's name.
DatabaseObject WithChanges(DatabaseObject stored, const DatabaseObject& sent, const QStringList& changed) {
    for (const QString& name : changed) {
        if (name.contains('.'))
            throw Refused("This change to a friend list is not allowed");
        // A name that is listed as changed but missing from the sent record means removal. With
        // A=1, B=2 and C=3 stored, A=5 sent and A and B listed, the result is A=5 and C=3.
        if (const protocol::DatabaseValue* value = sent.Find(name))
            stored.Set(name, *value);
        else
            stored.Remove(name);
    }
    return stored;
}

DatabaseObject SaveOne(const Call& call, const DatabaseObject& packed) {
    Context& context = call.context;
    const DatabaseObject sent = protocol::UnpackRecord(packed);
    const bool overwrite = call.arguments.GetBool("overwrite");
    // Nothing of the sent content is stored here. The save only sets off the move of a legacy
    // account, and the answer is the account as the service holds it.
    if (sent.Table() == table::PlayerObjects && sent.Key() == call.player && overwrite) {
        context.legacy.Move(call.player);
        return context.accounts.Load(call.player);
    }
    // What remains must be the friend record of an existing player who is not a computer; without
    // overwrite, even the player's own account record is refused here.
    if (sent.Table() != table::FriendObjects || IsComputer(sent.Key()) ||
        !context.accounts.Exists(sent.Key()))
        throw Refused("This record is written by the service alone");

    const DatabaseObject stored = context.records.LoadOrNew(sent.Table(), sent.Key());
    // Without the lock flag, a save is accepted whatever version it was based on.
    if (call.arguments.GetBool("lock") && sent.Version() != stored.Version())
        throw Refused(protocol::error::StaleVersion, "The record has changed since it was loaded");
    // An overwrite replaces the whole record, so stored properties that were not sent are lost;
    // otherwise only the listed ones change.
    const DatabaseObject changed =
        overwrite ? sent : WithChanges(stored, sent, protocol::UnpackTexts(packed.GetArray("changed")));
    // Must come before Put, and on the merged record, so that the check sees exactly what would be
    // stored. Its result is not read, so it can refuse only by throwing.
    context.friends.CheckWrite(call.player, stored, changed);
    return context.records.Put(sent.Table(), sent.Key(), changed);
}

DatabaseObject Save(const Call& call) {
    std::vector<DatabaseObject> saved;
    // Records are saved in list order, so a second entry for the same key builds on the first
    // one's result.
    for (const protocol::DatabaseValue& packed : call.arguments.GetArray("list"))
        saved.push_back(SaveOne(call, packed.ToObject()));
    return RecordsResult(call, saved);
}

DatabaseObject Delete(const Call& call) {
    if (ReadableTable(call) != table::FriendObjects)
        throw Refused("This record is written by the service alone");
    for (const QString& key : Keys(call)) {
        // A deletion is checked as a change to an empty record, under the same rules as a save.
        // LoadOrNew lets a key that has no record go through the same check.
        call.context.friends.CheckWrite(call.player,
                                        call.context.records.LoadOrNew(table::FriendObjects, key), {});
        call.context.records.Delete(table::FriendObjects, key);
    }
    return {};
}

} // namespace

void AddDatabaseOperations(Operations& operations) {
    operations[protocol::operation::Load] = Load;
    operations[protocol::operation::LoadRange] = LoadRange;
    operations[protocol::operation::Save] = Save;
    operations[protocol::operation::Delete] = Delete;
}

} // namespace service
