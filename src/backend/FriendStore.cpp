/*
 * Keeps a player's friends in one FriendObjects record, with an entry under each friend's id
 * beside the block flag. SetFriend changes the records of both players: Attempt loads them,
 * ApplyStatus edits each from its holder's side, Store saves them and goes back to Attempt when
 * refused, and DeleteEmpty removes those left without content. LoadFriends rebuilds the list of
 * the signed-in user and can pass on to LoadOnlineObjects, which refreshes the accepted friends
 * and saves what changed.
 */
#include "backend/FriendStore.h"

#include "app/localization/SingletonLanguange.h"
#include "app/model/Levels.h"
#include "app/model/User.h"
#include "backend/Failure.h"

namespace backend {
namespace {

using namespace app;
using protocol::DatabaseObject;
using protocol::table::FriendObjects;
using Records = std::vector<DatabaseObject>;

// Counts the first try, so a refused save is repeated at most twice.
constexpr int SaveAttempts = 3;
const QString BlockProperty = "blockRequest";
const QString FriendFailure = "Unable to set friend request";
const QString BlockFailure = "Unable to set request";

// Needs a signed-in client, which is why SetFriend, BlockFriendRequest and LoadFriends pass
// RequirePlayer first.
platform::PlayerDatabase& Database() {
    return PIO::client->GetDatabase();
}

// A false result has already been reported through `onFailed`, so callers simply return.
bool RequirePlayer(const OnFailed& onFailed) {
    if (User::Instance)
        return RequireClient(onFailed);
    Fail(onFailed);
    return false;
}

// Changes what `record` says of `subject`. False when there is no request to accept.
bool ApplyStatus(DatabaseObject& record, Friend subject, EnumFriendStatus status, bool holderAsked) {
    switch (status) {
    // The owner mark is 1 in the record of the player who asked and 0 in the record of the one who
    // was asked.
    case EnumFriendStatus::pending: subject.owner = holderAsked ? 1 : 0; break;
    case EnumFriendStatus::accepted:
        if (!record.Contains(subject.conid))
            return false;
        // Accepting goes on from the stored entry instead of the `subject` passed in, so only the
        // status is changed here.
        subject = Friend(subject.conid, record.GetString(subject.conid));
        break;
    case EnumFriendStatus::rejected:
    case EnumFriendStatus::removed: record.Remove(subject.conid); return true;
    }
    subject.status = EnumName(status);
    record.Set(subject.conid, subject.Encode());
    return true;
}

// True when something that the stored entry holds has changed.
bool TakeOnlineState(Friend& entry, const DatabaseObject& online) {
    const QString before = entry.Encode();
    // Room and region do not fall back on the entry's old values, so a friend who has left a room
    // does not keep showing it. Name, level and avatar stay as they were when the online record
    // lacks them.
    entry.roomId = online.GetString("roomid");
    entry.region = online.GetString("region");
    entry.firstname = online.GetString("firstname", entry.firstname);
    entry.level = online.GetString("level", entry.level);
    entry.avatar = online.GetInt("avatar", entry.avatar);
    return entry.Encode() != before;
}

} // namespace

void FriendStore::SetFriend(EnumFriendStatus status, const Friend& other, OnCallback onSuccess,
                            OnFailed onFailed) {
    if (!RequirePlayer(onFailed))
        return;
    const User& user = *User::Instance;
    // The signed-in player as the other's record will show them. It is filled once and reused by
    // every attempt.
    Friend me;
    me.conid = user.connectId;
    me.firstname = user.firstname;
    me.level = Levels::LevelToString(user.exp);
    me.avatar = user.avatarIdx;
    Attempt({status, me, other, onSuccess, onFailed, SaveAttempts});
}

// Every attempt starts from freshly loaded records, since a refusal means that somebody else changed one.
void FriendStore::Attempt(Change change) {
    --change.attemptsLeft;
    const auto onLoaded = [this, change](Records records) {
        const auto mine = std::ranges::find(records, change.me.conid, &DatabaseObject::Key);
        const auto theirs = std::ranges::find(records, change.other.conid, &DatabaseObject::Key);
        // Asking for oneself finds the same record twice and fails here. Nothing has been saved
        // yet, so when the second ApplyStatus refuses, the edit already made to `mine` is dropped
        // with the loaded copies.
        if (mine == records.end() || theirs == records.end() || mine == theirs ||
            !ApplyStatus(*mine, change.other, change.status, true) ||
            !ApplyStatus(*theirs, change.me, change.status, false))
            return Fail(change.onFailed, FriendFailure);
        Store(change, records);
    };
    Database().LoadKeysOrCreate(FriendObjects, {change.me.conid, change.other.conid},
                                {this, onLoaded, LogAndFail(change.onFailed, FriendFailure)});
}

void FriendStore::Store(const Change& change, const Records& records) {
    // Records with content are saved first and empty ones deleted afterwards, so a refused save
    // can start over with nothing deleted. If A loses their last friend B, who has others, B's
    // record is saved and then A's is deleted.
    Records kept;
    QStringList emptied;
    for (const DatabaseObject& record : records) {
        if (record.IsEmpty())
            emptied.append(record.Key());
        else
            kept.push_back(record);
    }
    if (kept.empty())
        return DeleteEmpty(emptied, change.onSuccess, change.onFailed);
    const auto onSaved = [this, change, emptied](const Records&) {
        DeleteEmpty(emptied, change.onSuccess, change.onFailed);
    };
    // Any save error leads back to Attempt while tries remain. After the last one it is logged and
    // reported without a reason.
    const auto onRefused = [this, change](const platform::ServiceError& error) {
        if (change.attemptsLeft > 0)
            Attempt(change);
        else
            LogAndFail(change.onFailed)(error);
    };
    // Under the lock a record that changed since it was loaded is refused rather than overwritten.
    Database().SaveChanges(kept, {.optimisticLock = true}, {this, onSaved, onRefused});
}

void FriendStore::DeleteEmpty(const QStringList& keys, OnCallback onSuccess, OnFailed onFailed) {
    // Having nothing to delete counts as success, so onSaved can call this without a test.
    if (keys.isEmpty())
        return core::Call(onSuccess);
    const auto onRemoved = [onSuccess] {
        core::Log() << "Empty friend object removed";
        core::Call(onSuccess);
    };
    // A record left empty is changed by its delete alone: when that fails it still holds the entry that was
    // taken out, so the change is reported as failed.
    Database().DeleteKeys(FriendObjects, keys,
                          {this, onRemoved, LogAndFail(onFailed, {}, "Empty object not removed, ")});
}

void FriendStore::BlockFriendRequest(bool blocked, OnCallback onSuccess, OnFailed onFailed) {
    if (!RequirePlayer(onFailed))
        return;
    const core::Ref<User> user = User::Instance;
    const auto onSaved = [this, user, blocked, onSuccess](const Records& saved) {
        user->blockRequest = blocked;
        // Taking the flag out of a record without friends leaves it empty. The change itself is
        // saved by now, so the clean-up gets no callbacks: its failure is only logged, and
        // `onSuccess` does not wait for it.
        if (!saved.empty() && saved.front().IsEmpty())
            DeleteEmpty({user->connectId}, {}, {});
        core::Call(onSuccess);
    };
    const auto onLoaded = [this, blocked, onSaved = user->Guard(onSaved), onFailed](DatabaseObject record) {
        if (blocked)
            record.Set(BlockProperty, true);
        else
            record.Remove(BlockProperty);
        Database().SaveChanges({record}, {}, {this, onSaved, LogAndFail(onFailed, BlockFailure)});
    };
    Database().LoadOrCreate(FriendObjects, user->connectId,
                            {this, onLoaded, LogAndFail(onFailed, BlockFailure)});
}

void FriendStore::LoadFriends(bool updateOnline, OnCallback onSuccess, OnFailed onFailed) {
    const core::Ref<User> user = User::Instance;
    // Tested ahead of RequirePlayer so that this login type gets its own message. `user` may still
    // be null here.
    if (user && user->loginType == EnumLoginType::gp)
        return Fail(onFailed, SingletonLanguange::Get("Generic024"));
    if (!RequirePlayer(onFailed))
        return;
    const auto onLoaded = [=, this](const std::optional<DatabaseObject>& stored) {
        // No record is an empty list: the record of a list emptied of its last friend is deleted, and the
        // list held from before would go on showing the friends who were removed.
        const DatabaseObject record = stored.value_or(DatabaseObject());
        user->FriendDataChanged = false;
        user->blockRequest = record.GetBool(BlockProperty);
        user->friends.clear();
        // Apart from the block flag, every property name is a friend's id and its value the
        // encoded entry.
        for (const QString& property : record.Properties())
            if (property != BlockProperty)
                user->friends.emplace_back(property, record.GetString(property));
        if (updateOnline)
            LoadOnlineObjects(record, onSuccess, onFailed);
        else
            core::Call(onSuccess);
    };
    Database().Load(FriendObjects, user->connectId, {this, user->Guard(onLoaded), LogAndFail(onFailed)});
}

void FriendStore::LoadOnlineObjects(DatabaseObject friendObject, OnCallback onSuccess, OnFailed onFailed) {
    const core::Ref<User> user = User::Instance;
    // Only accepted friends are looked up; pending requests keep the state they were stored with.
    QStringList accepted;
    for (const Friend& entry : user->friends)
        if (entry.Is(EnumFriendStatus::accepted))
            accepted.append(entry.conid);
    if (accepted.isEmpty())
        return core::Call(onSuccess);

    const auto onLoaded = [=, this](const Records& records) {
        if (records.empty())
            return core::Call(onSuccess);
        lastFriendOnlineCheck = core::UtcNow();
        DatabaseObject updated = friendObject;
        for (const DatabaseObject& online : records) {
            // The user's list may have been rebuilt while the request ran, so an entry can be
            // gone. TakeOnlineState refreshes the list in place, and the record is touched only
            // for an entry that changed and that it already holds, so no friend is added to it
            // here.
            const auto entry = std::ranges::find(user->friends, online.Key(), &Friend::conid);
            if (entry != user->friends.end() && TakeOnlineState(*entry, online) &&
                updated.Contains(entry->conid))
                updated.Set(entry->conid, entry->Encode());
        }
        // Without a changed entry there is nothing to save, and the refreshed room and region are
        // in the list already.
        if (updated.ChangedPaths().isEmpty()) {
            core::Log() << "Friend onlines loaded unmodified";
            return core::Call(onSuccess);
        }
        const auto onSaved = [onSuccess](const Records&) {
            core::Log() << "Friend onlines updated";
            core::Call(onSuccess);
        };
        Database().SaveChanges(
            {updated}, {},
            {this, onSaved, LogAndFail(onFailed, {}, "Friend onlines loaded but not updated, ")});
    };
    Database().LoadKeys(
        protocol::table::OnlineObjects, accepted,
        {this, user->Guard(onLoaded), LogAndFail(onFailed, {}, "Unable to load online object ")});
}

} // namespace backend
