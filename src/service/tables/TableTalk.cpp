/*
 * Answers the messages that travel beside the game. TalkHandlers pairs the declaration of each
 * message with a free function, and all of these get the same Talk: the sender, the table, the
 * message and the service's stores. Replies go to the sender alone, to the whole table or, for an
 * event, to the other table rooms too. A started event is also stored, and RunningEventMessage
 * reads that record back for players who arrive later.
 */
#include "service/tables/TableTalk.h"

#include "core/Clock.h"
#include "service/Text.h"
#include "service/rooms/Chat.h"

#include "protocol/tables/Common.h"

namespace service {
namespace {

namespace wire = protocol::common;
using protocol::EnumFriendStatus;

constexpr int EmojiCount = 30;
constexpr int MaxEventNameLength = 40;
constexpr int MaxEventHours = 2;
constexpr int SecondsPerHour = 3600;
constexpr int MaxSuspensionDays = 32767;

const QString EventTable = "Events";
// Events share this one key, so there is at most one on record and a new one takes the place of
// the last.
const QString EventKey = "running";

void Ping(const Talk& talk) {
    talk.member.Send(Build<wire::Pong>());
}

void Chat(const Talk& talk) {
    RelayChat(talk.table, talk.member, talk.message);
}

// A member without a seat is ignored without a reply, because the message names the sender by
// seat. Emoji numbers run from 0 to 29.
void Emoji(const Talk& talk) {
    if (const Seat* seat = talk.table.SeatOf(talk.member.connectId))
        talk.table.Broadcast(Build<wire::Emoji>("seat"_f = seat->number,
                                                "emoji"_f = talk.message.Int("emoji", 0, EmojiCount - 1)));
}

// Both players must be seated at this table, since the broadcast names their seats. The whole
// table hears of the request, and each side's entry describes the other player. An error is handed
// back to Friend before anything is sent.
std::optional<FriendError> RequestFriend(const Talk& talk, const QString& other) {
    const QString& player = talk.member.connectId;
    const Seat *from = talk.table.SeatOf(player), *to = talk.table.SeatOf(other);
    if (!from || !to)
        return FriendError::NotPossible;
    Friends& friends = talk.context.friends;
    const auto error = friends.Request(player, other);
    if (!error)
        talk.table.Broadcast(Build<wire::Friend>(
            true, "status"_f = EnumFriendStatus::pending, "sender"_f = player, "receiver"_f = other,
            "sender's seat"_f = from->number, "receiver's seat"_f = to->number,
            "receiver's entry"_f = friends.Entry(player, other),
            "sender's entry"_f = friends.Entry(other, player)));
    return error;
}

// Accepted is the one status that makes a friendship; whatever else arrives here removes the
// entry, so declining a request and ending a friendship take the same path. The other player hears
// of it only when present at this table.
std::optional<FriendError> AnswerFriend(const Talk& talk, EnumFriendStatus status, const QString& other) {
    const QString& player = talk.member.connectId;
    Friends& friends = talk.context.friends;
    if (const auto error = status == EnumFriendStatus::accepted ? friends.Accept(player, other)
                                                                : friends.Remove(player, other))
        return error;
    const Message answer =
        Build<wire::Friend>(true, "status"_f = status, "sender"_f = player, "receiver"_f = other,
                            "sender's name"_f = talk.member.firstname,
                            "receiver's name"_f = talk.context.accounts.Identify(other).firstname);
    talk.member.Send(answer);
    if (const Member* present = talk.table.FindMember(other))
        present->Send(answer);
    return std::nullopt;
}

// The name, level and avatar in the request are not read: the service has its own record of them.
void Friend(const Talk& talk) {
    const auto status = EnumFriendStatus(talk.message.Int("status", 0, int(EnumFriendStatus::removed)));
    const QString other = talk.message.String("conId");
    // Only errors are answered here, as both functions send their own messages on success.
    if (const auto error = status == EnumFriendStatus::pending ? RequestFriend(talk, other)
                                                               : AnswerFriend(talk, status, other))
        talk.member.Send(Build<wire::Friend>(false, "reason"_f = ReasonOf(*error), "code"_f = *error));
}

void StartEvent(const Talk& talk) {
    const QString name = CleanLine(talk.message.String("name"), MaxEventNameLength);
    const int hours = talk.message.Int("hours", 1, MaxEventHours);
    if (!talk.context.accounts.IsAdmin(talk.member.connectId))
        return talk.member.Send(
            Build<wire::Event>(false, "reason"_f = QString("Only an administrator can start an event")));
    if (name.isEmpty())
        return talk.member.Send(Build<wire::Event>(false, "reason"_f = QString("An event needs a name")));

    // Two hours, the longest event, end 7200 seconds from now. The time is kept in UTC, as
    // RunningEventMessage compares it with the UTC clock.
    const QDateTime end = core::UtcNow().addSecs(hours * SecondsPerHour);
    talk.context.records.Put(EventTable, EventKey, {{"name", name}, {"end", end}});
    // Private tables too, which no lobby lists.
    for (const Room* room : talk.context.rooms.Tables())
        if (dynamic_cast<const TableRoom*>(room))
            room->Broadcast(Build<wire::Event>(true, "name"_f = name, "end"_f = DateText(end)));
}

// The suspension is stored before the suspect is put out of the tables, and the administrator has
// the answer by then. Computer players and unknown ids are refused.
void Suspend(const Talk& talk) {
    const QString suspect = talk.message.String("conId");
    const int days = talk.message.Int("days", 1, MaxSuspensionDays);
    const bool replacesEarlier = talk.message.Bool("replace");
    Accounts& accounts = talk.context.accounts;
    if (!accounts.IsAdmin(talk.member.connectId))
        return talk.member.Send(
            Build<wire::Info>("text"_f = QString("Only an administrator can suspend a player")));
    if (IsComputer(suspect) || !accounts.Exists(suspect))
        return talk.member.Send(Build<wire::Info>("text"_f = QString("This player cannot be suspended")));

    const QString name = accounts.Identify(suspect).firstname;
    // Without the "replace" flag an earlier suspension stands, and the answer carries its end, so
    // that the administrator can decide and ask again.
    if (const auto earlier = accounts.SuspendedUntil(suspect); earlier && !replacesEarlier)
        return talk.member.Send(
            Build<wire::Suspended>("done"_f = false, "name"_f = name, "end"_f = DateText(*earlier)));
    const QDateTime end = core::UtcNow().addDays(days);
    accounts.Suspend(suspect, end);
    talk.member.Send(Build<wire::Suspended>("done"_f = true, "name"_f = name, "end"_f = DateText(end)));

    // FindMember's result is used unchecked, so TablesOf must give only tables where the suspect
    // is a member. The way to the lobby is sent before Kick, while the member is still at the
    // table.
    for (Room* table : talk.context.rooms.TablesOf(suspect)) {
        Member& present = *table->FindMember(suspect);
        present.Send(Build<wire::ToLobby>());
        table->Kick(present);
    }
}

} // namespace

const std::vector<std::pair<const protocol::MessageSpec*, void (*)(const Talk&)>>& TalkHandlers() {
    static const std::vector<std::pair<const protocol::MessageSpec*, void (*)(const Talk&)>> handlers{
        {&wire::Ping, Ping},
        {&wire::Say, Chat},
        {&wire::SendEmoji, Emoji},
        {&wire::AskFriend, Friend},
        {&wire::StartEvent, StartEvent},
        {&wire::Suspend, Suspend}};
    return handlers;
}

// An event is over at the very second of its end, and its record is left in place and simply
// passed over. The caller chooses the declaration, because a table style can name its own for this
// message.
std::optional<Message> RunningEventMessage(const TableReach& context, const protocol::MessageSpec& spec) {
    const auto event = context.records.Load(EventTable, EventKey);
    if (!event || event->GetDateTime("end") <= core::UtcNow())
        return std::nullopt;
    return Build(spec, true, "name"_f = event->GetString("name"),
                 "end"_f = DateText(event->GetDateTime("end")));
}

} // namespace service
