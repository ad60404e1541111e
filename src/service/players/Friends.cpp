#include "service/players/Friends.h"

#include "service/Errors.h"

namespace service {
namespace {

using protocol::table::FriendObjects;

const QString BlockFlag = "blockRequest";
const QString Pending = "pending";
const QString Accepted = "accepted";

constexpr int MaxEntryLength = 120;

// An entry is: first name, level, avatar, status and owner flag, each followed by "~".
struct State {
    QString status;
    bool holderAsked = false;

    bool operator==(const State&) const = default;
};

State StateOf(const QString& entry) {
    enum { Name, Level, Avatar, Status, OwnerFlag, FieldCount };
    const QStringList fields = entry.split('~', Qt::SkipEmptyParts);
    return fields.size() == FieldCount && entry.endsWith('~')
               ? State{fields[Status], fields[OwnerFlag] == "1"}
               : State{};
}

} // namespace

QString ReasonOf(FriendError error) {
    return error == FriendError::ComputerPlayer ? "Computer players do not take friend requests"
                                                : "The request was refused";
}

std::optional<FriendError> Friends::Request(const QString& player, const QString& other) {
    if (IsComputer(other))
        return FriendError::ComputerPlayer;
    if (player == other || !accounts.Exists(other))
        return FriendError::NotPossible;
    if (const QString status = StateOf(Entry(player, other)).status; !status.isEmpty())
        return status == Accepted ? FriendError::AlreadyFriends : FriendError::AlreadyRequested;
    if (Load(other).GetBool(BlockFlag))
        return FriendError::Blocked;
    if (IsFull(player))
        return FriendError::MyListIsFull;
    if (IsFull(other))
        return FriendError::TheirListIsFull;
    WriteBoth(player, other, Pending);
    return std::nullopt;
}

std::optional<FriendError> Friends::Accept(const QString& player, const QString& other) {
    if (StateOf(Entry(player, other)) != State{Pending, false} ||
        StateOf(Entry(other, player)) != State{Pending, true})
        return FriendError::Failed;
    WriteBoth(other, player, Accepted);
    return std::nullopt;
}

std::optional<FriendError> Friends::Remove(const QString& player, const QString& other) {
    if (Entry(player, other).isEmpty())
        return FriendError::Failed;
    database.Transaction([&] {
        for (const auto& [holder, about] : {std::pair(player, other), std::pair(other, player)}) {
            DatabaseObject record = Load(holder);
            record.Remove(about);
            if (record.IsEmpty())
                records.Delete(FriendObjects, holder);
            else
                records.Put(FriendObjects, holder, record);
        }
    });
    return std::nullopt;
}

QString Friends::Entry(const QString& holder, const QString& other) {
    return Load(holder).GetString(other);
}

QStringList Friends::AcceptedFriends(const QString& player) {
    QStringList friends = Load(player).Properties();
    friends.removeIf([&](const QString& other) {
        return StateOf(Entry(player, other)).status != Accepted ||
               StateOf(Entry(other, player)).status != Accepted;
    });
    return friends;
}

void Friends::CheckWrite(const QString& player, const DatabaseObject& stored, const DatabaseObject& changed) {
    const bool own = stored.Key() == player;
    for (const QString& name : stored.Properties() + changed.Properties()) {
        const protocol::DatabaseValue* before = stored.Find(name);
        const protocol::DatabaseValue* after = changed.Find(name);
        if (before && after && *before == *after)
            continue;
        if (!own && name != player)
            throw Refused("Only your own entry in another player's friend list can be changed");
        if (after && !(name == BlockFlag ? after->As<bool>() != nullptr
                                         : MayWriteEntry(player, stored, name, after->ToString())))
            throw Refused("This change to a friend list is not allowed");
    }
}

DatabaseObject Friends::Load(const QString& player) {
    return records.LoadOrNew(FriendObjects, player);
}

bool Friends::IsFull(const QString& player) {
    DatabaseObject record = Load(player);
    record.Remove(BlockFlag);
    return record.Count() >= config.Int(accounts.IsVip(player) ? "vipfriendlimit" : "freefriendlimit");
}

bool Friends::MayWriteEntry(const QString& player, const DatabaseObject& stored, const QString& about,
                            const QString& text) {
    const bool own = stored.Key() == player;
    const QString other = own ? about : stored.Key();
    const State before = StateOf(stored.GetString(about));
    const State after = StateOf(text);
    if (text.size() > MaxEntryLength || after.status.isEmpty())
        return false;
    if (after == before)
        return true;
    const bool playerAsked = after.holderAsked == own;
    if (after.status == Pending)
        return playerAsked && other != player && !IsComputer(other) && accounts.Exists(other) &&
               !Load(other).GetBool(BlockFlag);
    return after.status == Accepted && !playerAsked && before == State{Pending, after.holderAsked};
}

void Friends::WriteBoth(const QString& sender, const QString& receiver, const QString& status) {
    database.Transaction([&] {
        for (const auto& [holder, about] : {std::pair(sender, receiver), std::pair(receiver, sender)}) {
            const Identity identity = accounts.Identify(about);
            const QStringList fields{identity.firstname, LevelName(accounts.Level(about)),
                                     QString::number(identity.avatar), status, holder == sender ? "1" : "0"};
            records.Put(FriendObjects, holder, Load(holder).Set(about, fields.join('~') + '~'));
        }
    });
}

} // namespace service
