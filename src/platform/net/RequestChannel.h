#pragma once

// Calls the game service's operations over one link, which it opens again whenever it was lost.

#include "platform/net/Callbacks.h"
#include "protocol/Transport.h"
#include "protocol/Wire.h"

#include "core/Signal.h"

#include <map>
#include <set>

namespace platform {

class RequestChannel : public core::Trackable {
public:
    using Answer = Callbacks<protocol::DatabaseObject>;

    explicit RequestChannel(std::shared_ptr<protocol::Transport> transport)
        : transport(std::move(transport)) {}

    void Call(const QString& operation, const QString& session, const protocol::DatabaseObject& arguments,
              Answer answer);

    // Gives up the link, once a reply has turned it over to a room.
    std::unique_ptr<protocol::Link> ReleaseLink();

    // The service has refused a session token: it has ended, or it was never one.
    core::Signal<> sessionRefused;

private:
    void OnFrame(const QByteArray& bytes);
    void FailAll(const QString& reason);
    Answer Take(int id);

    std::shared_ptr<protocol::Transport> transport;
    std::unique_ptr<protocol::Link> link;
    std::map<int, Answer> waiting;
    // The calls that carried a session token.
    std::set<int> withSession;
    int lastId = 0;
};

} // namespace platform
