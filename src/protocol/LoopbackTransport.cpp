/*
 * Joins a client and a service in one process by posting calls on the clock. OpenLink makes two
 * ends that point at each other, gives one to the host and returns the other; a frame sent on one
 * is emitted on its peer. Fetch posts a request to the host and hands the answer to the callback.
 */
#include "protocol/LoopbackTransport.h"

#include "core/Clock.h"

namespace protocol {
namespace {

class LoopbackLink final : public Link {
public:
    ~LoopbackLink() override {
        if (Link* other = peer.Get())
            core::Clock::Current().Post(other, [other] { other->closed.Emit(); });
    }

    void Send(const QByteArray& frame) override {
        if (Link* other = peer.Get())
            core::Clock::Current().Post(other, [other, frame] { other->received.Emit(frame); });
    }

    core::Ref<Link> peer;
};

} // namespace

QUrl LoopbackTransport::BaseUrl() const {
    return QUrl("http://zorvella.localhost/");
}

std::unique_ptr<Link> LoopbackTransport::OpenLink() {
    auto near = std::make_unique<LoopbackLink>();
    auto far = std::make_unique<LoopbackLink>();
    near->peer = far.get();
    far->peer = near.get();
    // Both ends are joined by now, so the host can send from within Accept. With no host, the far
    // end is destroyed on return, and its destructor posts the closing to the near one.
    if (host)
        host->Accept(std::move(far));
    return near;
}

void LoopbackTransport::Fetch(const HttpRequest& request, const core::Trackable* owner, HttpCallback onDone) {
    core::Clock& clock = core::Clock::Current();
    if (!host) {
        clock.Post(owner, [onDone] { onDone({.error = "Connection refused"}); });
        return;
    }
    // As on a network, a request that was sent is served even when nobody waits for its answer any more.
    clock.Post(host, [target = host.Get(), request, onDone = owner->Guard(std::move(onDone))] {
        onDone(target->Handle(request));
    });
}

} // namespace protocol
