#pragma once

// Friendships in the player database. Each player has one record with an entry per friend, so a friendship
// or a request lives in two records at once.

#include "app/model/Friend.h"
#include "app/util/DateUtil.h"
#include "app/util/Generic.h"
#include "core/Lifetime.h"
#include "protocol/DatabaseObject.h"

namespace backend {

class FriendStore : private core::Trackable {
public:
    // Changes both sides of the signed-in player's relation to `other`: asks, accepts, or ends it.
    void SetFriend(app::EnumFriendStatus status, const app::Friend& other, app::OnCallback onSuccess,
                   app::OnFailed onFailed);
    void BlockFriendRequest(bool blocked, app::OnCallback onSuccess, app::OnFailed onFailed);
    // Fills User::friends and User::blockRequest. With `updateOnline` it also reads where each friend is,
    // and writes changed names, levels and avatars back.
    void LoadFriends(bool updateOnline, app::OnCallback onSuccess, app::OnFailed onFailed);

    QDateTime lastFriendOnlineCheck = app::DateUtil::MinDate();

private:
    struct Change {
        app::EnumFriendStatus status;
        app::Friend me;
        app::Friend other;
        app::OnCallback onSuccess;
        app::OnFailed onFailed;
        int attemptsLeft;
    };

    void Attempt(Change change);
    void Store(const Change& change, const std::vector<protocol::DatabaseObject>& records);
    void DeleteEmpty(const QStringList& keys, app::OnCallback onSuccess, app::OnFailed onFailed);
    void LoadOnlineObjects(protocol::DatabaseObject friendObject, app::OnCallback onSuccess,
                           app::OnFailed onFailed);
};

} // namespace backend
