/*
 * Runs a room from a member's admission to its own closing. Hooks and timers go through Run, which
 * does nothing once the room is closed and contains what they throw. Members are owned by one
 * vector, while listed and presenceTurns hold what the others have been told and what still waits.
 * Kick and Close put off the removal itself, as the running code may still use the object.
 */
#include "service/rooms/Room.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "service/Context.h"
#include "service/Frames.h"
#include "service/rooms/Chat.h"

namespace service {

Room::Room(RoomSetup setup)
    : context(setup.context), id(std::move(setup.id)), type(std::move(setup.type)), visible(setup.visible),
      data(std::move(setup.data)) {}

std::vector<Member*> Room::Members() const {
    std::vector<Member*> list;
    for (const auto& member : members)
        list.push_back(member.get());
    return list;
}

Member* Room::FindMember(const QString& connectId) const {
    const auto found =
        std::ranges::find_if(members, [&](const auto& member) { return member->connectId == connectId; });
    return found != members.end() ? found->get() : nullptr;
}

void Room::Broadcast(const Message& message, const Member* except) const {
    const QByteArray frame = protocol::EncodeFrame(message);
    for (const auto& member : members)
        if (member.get() != except && member->link)
            member->link->Send(frame);
}

void Room::TellPresence(const Member& member, bool present, std::optional<Message> own) {
    Presence change{member.Id(), present, PresenceMessage(member, present), std::move(own)};
    if (present) {
        for (const auto& [id, message] : listed)
            member.Send(message);
        if (!listed.contains(change.id))
            member.Send(change.told);
    }
    // Goes by player, not member id, because a rejoining player gets a new id and would otherwise
    // escape the interval.
    const auto turn = presenceTurns.find(member.connectId);
    if (turn == presenceTurns.end()) {
        Announce(change);
        // An empty entry marks the interval as running; later changes are added to it.
        presenceTurns[member.connectId];
        After(ChatIntervalSeconds, [this, player = member.connectId] { EndPresenceTurn(player); });
        return;
    }
    // Say the going of member 4 was just told. The player returns as 5, which waits; if 5 leaves
    // within the interval, its coming is erased and its going is not added. The going of a member
    // announced earlier is added.
    std::vector<Presence>& waiting = turn->second;
    // A visit that began in this interval goes unheard of.
    if (present || std::erase_if(waiting, [&](const Presence& told) { return told.id == change.id; }) == 0)
        waiting.push_back(std::move(change));
}

void Room::Announce(const Presence& change) {
    // Who comes in has been told of itself already.
    const auto self = std::ranges::find_if(
        members, [&](const auto& member) { return change.present && member->Id() == change.id; });
    const Member* except = self != members.end() ? self->get() : nullptr;
    Broadcast(change.told, except);
    if (change.own)
        Broadcast(*change.own, except);
    if (change.present)
        listed.insert_or_assign(change.id, change.told);
    else
        listed.erase(change.id);
}

void Room::EndPresenceTurn(const QString& player) {
    const auto turn = presenceTurns.find(player);
    if (turn == presenceTurns.end())
        return;
    if (turn->second.empty()) {
        presenceTurns.erase(turn);
        return;
    }
    // The list is emptied but its entry stays, as telling these changes starts another interval.
    // Only an interval in which nothing waited ends the turn.
    for (const Presence& change : std::exchange(turn->second, {}))
        Announce(change);
    After(ChatIntervalSeconds, [this, player] { EndPresenceTurn(player); });
}

void Room::Kick(Member& member) {
    member.link.reset();
    // The caller may still be using the member, so only the link goes now. With the member as
    // owner, the timer lapses if it is removed first.
    After(0, member, [this, &member] { Remove(member); });
}

void Room::Close() {
    closed = true;
    // Posted, since Close may be called from within the room's own methods, as in Run.
    core::Clock::Current().Post(this, [this] { context.rooms.Destroy(*this); });
}

void Room::After(double seconds, const core::Trackable& owner, std::function<void()> action) {
    core::Clock::Current().After(seconds, &owner, Guard([this, action = std::move(action)] { Run(action); }));
}

void Room::Admit(Identity identity, std::unique_ptr<protocol::Link> link) {
    Member& member =
        *members.emplace_back(std::make_unique<Member>(std::move(identity), NextMemberId(), std::move(link)));
    // The captured reference holds while the vector grows, because the member itself sits behind a
    // unique_ptr.
    member.link->received.Set(&member, [this, &member](const QByteArray& bytes) { Receive(member, bytes); });
    member.link->closed.Set(&member, [this, &member] { Run([&] { Remove(member); }); });
    Run([&] {
        OnJoined(member);
        if (IsTable())
            context.rooms.PublishPlace(member.connectId, this);
    });
}

void Room::Receive(Member& member, const QByteArray& bytes) {
    if (const auto message = ReadFrame<Message>(bytes))
        Run([&] { OnMessage(member, *message); });
    else
        Kick(member);
}

void Room::Remove(Member& member) {
    const auto place = std::ranges::find(members, &member, &std::unique_ptr<Member>::get);
    // Keeps the member alive for OnLeft after it has left the list. It must still be in the list
    // on entry.
    const std::unique_ptr<Member> leaver = std::move(*place);
    members.erase(place);
    leaver->link.reset();
    // Looked at later, since the same player's new connection may be about to take the old one's place.
    After(0, [this] {
        if (members.empty())
            Close();
    });
    // Comes after the erase, so that the search for another table of the player does not find this
    // one.
    if (IsTable())
        context.rooms.PublishPlace(leaver->connectId, nullptr);
    OnLeft(*leaver);
}

void Room::Run(const std::function<void()>& action) {
    if (closed)
        return;
    try {
        action();
    } catch (const protocol::MalformedMessage& error) {
        core::LogError() << "Room" << id << "dropped a message:" << error.what();
    } catch (const Refused& refusal) {
        core::Log() << "Room" << id << "refused:" << refusal.what();
    } catch (const std::exception& error) {
        qWarning() << "Room" << id << "closes after an error:" << error.what();
        Close();
    }
}

} // namespace service
