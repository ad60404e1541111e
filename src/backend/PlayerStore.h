#pragma once

// Loads player records from the game service's database. Every failure has an empty reason.

#include "app/util/Generic.h"
#include "protocol/DatabaseObject.h"

#include <optional>
#include <vector>

namespace backend::PlayerStore {

// Empty when there is no record under that key.
using OnRecord = app::OnSuccess<std::optional<protocol::DatabaseObject>>;
// Only the records that exist.
using OnRecords = app::OnSuccess<std::vector<protocol::DatabaseObject>>;

// Reloads the signed-in player's record and achievements into app::User.
void RefreshUserObject(app::OnCallback onSuccess, app::OnFailed onFailed);

void LoadPlayerObject(const QString& key, OnRecord onSuccess, app::OnFailed onFailed);
void LoadPlayerObjects(const QStringList& keys, OnRecords onSuccess, app::OnFailed onFailed);
// The same for the computer players, whose ids begin with "AI".
void LoadAIObject(const QString& key, OnRecord onSuccess, app::OnFailed onFailed);
void LoadAIObjects(const QStringList& keys, OnRecords onSuccess, app::OnFailed onFailed);

} // namespace backend::PlayerStore
