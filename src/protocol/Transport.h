#pragma once

// How an app reaches the service, whether that runs in the same process or behind sockets. The app's side
// sees a Transport, the service's side is a Host, and a Link carries frames between them.

#include "core/Signal.h"
#include "protocol/Http.h"

#include <memory>

namespace protocol {

// One end of an ordered stream of frames. Nothing is signalled from inside a call, and a handler may destroy
// the link. Destroying it closes it; frames sent before that still arrive.
class Link : public core::Trackable {
public:
    virtual void Send(const QByteArray& frame) = 0;

    core::Signal<const QByteArray&> received;
    // The other end has gone, or could not be reached.
    core::Signal<> closed;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class Transport {
public:
    virtual ~Transport() = default;

    // The service's address, such as http://127.0.0.1:8184/.
    virtual QUrl BaseUrl() const = 0;
    // The link takes frames at once, while it is still connecting.
    virtual std::unique_ptr<Link> OpenLink() = 0;
    virtual void Fetch(const HttpRequest& request, const core::Trackable* owner, HttpCallback onDone) = 0;
};

class Host : public core::Trackable {
public:
    virtual void Accept(std::unique_ptr<Link> link) = 0;
    virtual HttpResponse Handle(const HttpRequest& request) = 0;
};

} // namespace protocol
