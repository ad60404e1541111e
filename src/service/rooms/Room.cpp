#include "service/rooms/Room.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "service/Context.h"
#include "service/Frames.h"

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

void Room::Kick(Member& member) {
    member.link.reset();
    After(0, member, [this, &member] { Remove(member); });
}

void Room::Close() {
    closed = true;
    core::Clock::Current().Post(this, [this] { context.rooms.Destroy(*this); });
}

void Room::After(double seconds, const core::Trackable& owner, std::function<void()> action) {
    core::Clock::Current().After(seconds, &owner, Guard([this, action = std::move(action)] { Run(action); }));
}

void Room::Admit(Identity identity, std::unique_ptr<protocol::Link> link) {
    Member& member =
        *members.emplace_back(std::make_unique<Member>(std::move(identity), NextMemberId(), std::move(link)));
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
    const std::unique_ptr<Member> leaver = std::move(*place);
    members.erase(place);
    leaver->link.reset();
    // Looked at later, since the same player's new connection may be about to take the old one's place.
    After(0, [this] {
        if (members.empty())
            Close();
    });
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
