/*
 * Builds the calls for one key on those for many; From keeps the caller's owner and error
 * callback.
 */
#include "platform/net/GameService.h"

namespace platform {

void PlayerDatabase::Load(const QString& table, const QString& key,
                          Callbacks<std::optional<DatabaseObject>> callbacks) {
    // A record that doesn't exist is a success with nullopt, not an error.
    LoadKeys(table, {key}, callbacks.From<Records>([](const Records& records) {
        return records.empty() ? std::nullopt : std::optional(records.front());
    }));
}

void PlayerDatabase::LoadOrCreate(const QString& table, const QString& key,
                                  Callbacks<DatabaseObject> callbacks) {
    // `at(0)` relies on getting one record for each key.
    LoadKeysOrCreate(table, {key},
                     callbacks.From<Records>([](const Records& records) { return records.at(0); }));
}

} // namespace platform
