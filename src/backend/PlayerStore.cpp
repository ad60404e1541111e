/*
 * Looks up records of players and computer players by key and refreshes the signed-in player. A
 * record found by key passes through TakeOwnBalances before the caller's callback sees it. A
 * refresh runs in a fixed order: player record, achievements, app::User, callback. The requests
 * belong to PIO::Session(), so they end with the sign-in.
 */
#include "backend/PlayerStore.h"

#include "app/model/User.h"
#include "backend/Failure.h"

namespace backend::PlayerStore {
namespace {

using app::OnFailed;
using protocol::DatabaseObject;

// No key is compared here: the record may be anyone's, and TakeBalances is handed each one.
void TakeOwnBalances(const DatabaseObject& record) {
    if (app::User::Instance)
        app::User::Instance->TakeBalances(record);
}

void LoadOne(const QString& table, const QString& key, OnRecord onSuccess, OnFailed onFailed) {
    const auto taken = [onSuccess](const std::optional<DatabaseObject>& record) {
        if (record)
            TakeOwnBalances(*record);
        core::Call(onSuccess, record);
    };
    if (RequireClient(onFailed))
        PIO::client->GetDatabase().Load(table, key, {PIO::Session(), taken, LogAndFail(onFailed)});
}

void LoadMany(const QString& table, const QStringList& keys, OnRecords onSuccess, OnFailed onFailed) {
    const auto taken = [onSuccess](const std::vector<DatabaseObject>& records) {
        std::ranges::for_each(records, TakeOwnBalances);
        core::Call(onSuccess, records);
    };
    const auto onError = [onFailed](const platform::ServiceError& error) {
        core::Log() << error.message;
        Fail(onFailed);
    };
    if (RequireClient(onFailed))
        PIO::client->GetDatabase().LoadKeys(table, keys, {PIO::Session(), taken, onError});
}

// Reads what the client holds, so Refresh has to come first. The old list is cleared, or a second
// refresh would list the achievements twice.
void TakeAchievementDefinitions() {
    auto& definitions = app::AchievementData::definitions;
    definitions.clear();
    for (const auto& [id, title, description, imageUrl, goal] :
         PIO::client->GetAchievements().MyAchievements())
        definitions.push_back({id, title, description, imageUrl, goal});
}

void RefreshFrom(const DatabaseObject& record, app::OnCallback onSuccess) {
    // The record is captured by value because the reference may point into PIO::firstLoadObject,
    // which finish itself empties, and the answer comes later.
    const auto finish = [record, onSuccess] {
        TakeAchievementDefinitions();
        if (app::User::Instance)
            app::User::Instance->RefreshUserData(record);
        PIO::firstLoadObject.reset();
        core::Call(onSuccess);
    };
    // Failed achievements do not fail the refresh: the player's record is still applied and
    // onSuccess called.
    const auto finishWithout = [finish](const platform::ServiceError& error) {
        core::LogError() << "Load achievement failed," << error.message;
        finish();
    };
    PIO::client->GetAchievements().Refresh({PIO::Session(), finish, finishWithout});
}

} // namespace

void RefreshUserObject(app::OnCallback onSuccess, OnFailed onFailed) {
    if (!RequireClient(onFailed))
        return;
    // Right after the sign-in its record serves, with no second load; finish then drops it, so the
    // next refresh asks the database.
    if (PIO::firstLoadObject)
        return RefreshFrom(*PIO::firstLoadObject, onSuccess);
    PIO::client->GetDatabase().LoadMyPlayerObject(
        {PIO::Session(), [onSuccess](const DatabaseObject& record) { RefreshFrom(record, onSuccess); },
         LogAndFail(onFailed, {}, "Load user object failed, ")});
}

void LoadPlayerObject(const QString& key, OnRecord onSuccess, OnFailed onFailed) {
    LoadOne(protocol::table::PlayerObjects, key, onSuccess, onFailed);
}

void LoadPlayerObjects(const QStringList& keys, OnRecords onSuccess, OnFailed onFailed) {
    LoadMany(protocol::table::PlayerObjects, keys, onSuccess, onFailed);
}

void LoadAIObject(const QString& key, OnRecord onSuccess, OnFailed onFailed) {
    LoadOne(protocol::table::AIObjects, key, onSuccess, onFailed);
}

void LoadAIObjects(const QStringList& keys, OnRecords onSuccess, OnFailed onFailed) {
    LoadMany(protocol::table::AIObjects, keys, onSuccess, onFailed);
}

} // namespace backend::PlayerStore
