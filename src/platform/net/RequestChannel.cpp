/*
 * Matches replies to calls by number over a link opened on demand. Call files the answer under a
 * new id, and OnFrame takes it out again when a reply or refusal arrives. A lost link, an
 * unreadable frame or a timeout fails every waiting call and drops the link, so the next Call
 * opens another.
 */
#include "platform/net/RequestChannel.h"

#include "core/Clock.h"
#include "protocol/Operations.h"

namespace platform {
namespace {

constexpr double TimeoutSeconds = 15;

} // namespace

void RequestChannel::Call(const QString& operation, const QString& session,
                          const protocol::DatabaseObject& arguments, Answer answer) {
    if (!link) {
        link = transport->OpenLink();
        link->received.Add(this, [this](const QByteArray& bytes) { OnFrame(bytes); });
        link->closed.Add(this, [this] { FailAll("The game server cannot be reached"); });
    }
    const int id = ++lastId;
    waiting.emplace(id, std::move(answer));
    if (!session.isEmpty())
        withSession.insert(id);
    link->Send(protocol::EncodeFrame(protocol::Request{id, operation, session, arguments}));
    // The timer is not cancelled by an answer; it finds the id gone and does nothing. Ids are not
    // reused, so it cannot mistake a later call for its own.
    core::Clock::Current().After(TimeoutSeconds, this, [this, id] {
        if (waiting.contains(id))
            FailAll("The game server does not answer");
    });
}

std::unique_ptr<protocol::Link> RequestChannel::ReleaseLink() {
    link->received.Remove(this);
    link->closed.Remove(this);
    return std::move(link);
}

void RequestChannel::OnFrame(const QByteArray& bytes) {
    protocol::Frame frame;
    try {
        frame = protocol::DecodeFrame(bytes);
    } catch (const protocol::MalformedMessage&) {
        return FailAll("The game server's answer cannot be read");
    }
    if (const auto* reply = std::get_if<protocol::Reply>(&frame))
        Take(reply->id).Succeed(reply->result);
    else if (const auto* refusal = std::get_if<protocol::Refusal>(&frame)) {
        // Worked out before Take, which removes the id from withSession.
        const bool refusedSession =
            withSession.contains(refusal->id) && refusal->code == protocol::error::InvalidAuth;
        // The caller's answer may destroy this channel.
        const core::LifeToken alive = Token();
        Take(refusal->id).Fail({refusal->code, refusal->message});
        if (refusedSession && alive.Alive())
            sessionRefused.Emit();
    }
}

void RequestChannel::FailAll(const QString& reason) {
    // Dropped before the answers run, so that a callback which calls again gets a fresh link.
    link.reset();
    // A callback may destroy this channel.
    const auto failed = std::exchange(waiting, {});
    withSession.clear();
    for (const auto& [id, answer] : failed)
        answer.Fail({protocol::error::NetworkIssue, reason});
}

// An unknown id gives an empty Answer.
RequestChannel::Answer RequestChannel::Take(int id) {
    withSession.erase(id);
    auto entry = waiting.extract(id);
    return entry ? std::move(entry.mapped()) : Answer();
}

} // namespace platform
