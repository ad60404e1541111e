/*
 * Passes traffic through to the wrapped transport, except for one armed fault and one word to
 * garble. Fetch and Link::Send both ask Strike before they forward, and the first match uses the
 * fault up, so one Lose call breaks one exchange. Garbling touches frames that arrive on a link,
 * not the answers of Fetch.
 */
#pragma once

// A way to the service that loses one chosen request, or only its answer.

#include "core/Clock.h"
#include "protocol/Transport.h"

class FaultyTransport final : public protocol::Transport {
public:
    enum class Loss { Request, Answer };

    explicit FaultyTransport(std::shared_ptr<protocol::Transport> sound) : sound(std::move(sound)) {}

    // The next request whose address or frame holds this word. A link is lost with its frame.
    void Lose(Loss what, const QByteArray& word) { fault = {what, word}; }
    // From now on, that word arrives misspelled in every frame.
    void Garble(const QByteArray& word) { garbled = word; }
    bool Armed() const { return fault.has_value(); }

    QUrl BaseUrl() const override { return sound->BaseUrl(); }
    std::unique_ptr<protocol::Link> OpenLink() override { return std::make_unique<Link>(*this); }

    void Fetch(const protocol::HttpRequest& request, const core::Trackable* owner,
               protocol::HttpCallback onDone) override {
        const std::optional<Loss> loss = Strike(request.url.toEncoded());
        if (!loss)
            return sound->Fetch(request, owner, std::move(onDone));
        // A lost answer still reaches the service, which may change its state while the caller
        // sees just the error. A lost request is not forwarded.
        if (loss == Loss::Answer)
            sound->Fetch(request, owner, [](const protocol::HttpResponse&) {});
        core::Clock::Current().Post(owner, [onDone] { onDone({.error = "Connection lost"}); });
    }

private:
    class Link final : public protocol::Link {
    public:
        explicit Link(FaultyTransport& transport) : transport(transport), inner(transport.sound->OpenLink()) {
            inner->received.Add(this, [this](QByteArray frame) {
                const QByteArray& word = this->transport.garbled;
                // "product" arrives as "PRODUCT", so the frame keeps its length.
                received.Emit(frame.replace(word, word.toUpper()));
            });
            inner->closed.Add(this, [this] { closed.Emit(); });
        }

        void Send(const QByteArray& frame) override {
            const std::optional<Loss> loss = transport.Strike(frame);
            if (inner && loss != Loss::Request)
                inner->Send(frame);
            if (!loss)
                return;
            // Dropping the inner link first means that nothing more arrives from it. Later sends
            // find it null and go nowhere.
            inner.reset();
            core::Clock::Current().Post(this, [this] { closed.Emit(); });
        }

    private:
        // A link refers back to its transport, which must therefore outlive it.
        FaultyTransport& transport;
        std::unique_ptr<protocol::Link> inner;
    };

    std::optional<Loss> Strike(const QByteArray& bytes) {
        if (!fault || !bytes.contains(fault->second))
            return std::nullopt;
        return std::exchange(fault, std::nullopt)->first;
    }

    std::shared_ptr<protocol::Transport> sound;
    std::optional<std::pair<Loss, QByteArray>> fault;
    QByteArray garbled;
};
