/*
 * Wraps another transport so that a test can delay, cut, watch and replace its traffic. A link
 * decorates one opened on the wrapped transport: what the app sends goes straight through after
 * the test has seen it, while what comes back, a closing included, waits in the link's own queue
 * for a timer of the current clock. Fetches have the same delay but no queue, so a cut does not
 * drop their answers.
 */
#include "program/ShakyTransport.h"

#include "core/Clock.h"
#include "protocol/Wire.h"

#include <deque>

using namespace protocol;

class ShakyTransport::Link final : public protocol::Link {
public:
    explicit Link(ShakyTransport& transport) : transport(transport), inner(transport.sound->OpenLink()) {
        inner->received.Add(this, [this](const QByteArray& bytes) { Receive(bytes); });
        inner->closed.Add(this, [this] { Later([this] { closed.Emit(); }); });
        transport.cutting.Add(this, [this] { Cut(); });
    }

    void Send(const QByteArray& bytes) override {
        if (const Frame frame = DecodeFrame(bytes); const auto* message = std::get_if<Message>(&frame))
            core::Call(transport.onSent, *message);
        if (inner)
            inner->Send(bytes);
    }

private:
    void Receive(const QByteArray& bytes) {
        const Frame frame = DecodeFrame(bytes);
        const auto* message = std::get_if<Message>(&frame);
        if (!message || !transport.forge)
            return Later([this, bytes] { received.Emit(bytes); });
        for (const Message& forged : transport.forge(*message))
            Later([this, forged] { received.Emit(EncodeFrame(forged)); });
    }

    void Cut() {
        // The exchange marks the link as cut and destroys the inner link at the end of the
        // condition. A second cut returns here, and later sends go nowhere.
        if (!std::exchange(inner, nullptr))
            return;
        onTheWay.clear();
        Later([this] { closed.Emit(); });
    }

    // Each timer takes the oldest event, which keeps the order when the latency changes.
    void Later(std::function<void()> event) {
        onTheWay.push_back(std::move(event));
        core::Clock::Current().After(transport.latency, this, [this] {
            // A cut empties the queue but leaves its timers running. With three messages waiting,
            // four timers then share one closing event: the first to fire delivers it and the
            // others return here.
            if (onTheWay.empty())
                return;
            // Taken out before it runs, because an event may cause a cut, and clearing the queue
            // would destroy the function while it is running.
            const auto oldest = std::move(onTheWay.front());
            onTheWay.pop_front();
            oldest();
        });
    }

    ShakyTransport& transport;
    std::unique_ptr<protocol::Link> inner;
    std::deque<std::function<void()>> onTheWay;
};

std::unique_ptr<protocol::Link> ShakyTransport::OpenLink() {
    return std::make_unique<Link>(*this);
}

void ShakyTransport::Fetch(const HttpRequest& request, const core::Trackable* owner, HttpCallback onDone) {
    sound->Fetch(request, owner, [this, owner, onDone](const HttpResponse& response) {
        // The latency is the one in force when the answer arrives, not when the request was made.
        core::Clock::Current().After(latency, owner, [onDone, response] { onDone(response); });
    });
}
