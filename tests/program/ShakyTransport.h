#pragma once

// A way to the service that is as slow as a test likes, can be cut, and lets a test see and forge the rooms'
// messages.

#include "protocol/Message.h"
#include "protocol/Transport.h"

class ShakyTransport final : public protocol::Transport {
public:
    explicit ShakyTransport(std::shared_ptr<protocol::Transport> sound) : sound(std::move(sound)) {}

    QUrl BaseUrl() const override { return sound->BaseUrl(); }
    std::unique_ptr<protocol::Link> OpenLink() override;
    void Fetch(const protocol::HttpRequest& request, const core::Trackable* owner,
               protocol::HttpCallback onDone) override;

    // Every open link is lost, with what is on its way to the app.
    void Cut() { cutting.Emit(); }

    // How long everything takes to come back from the service, in seconds.
    double latency = 0;
    // Sees each message that the app sends to a room.
    std::function<void(const protocol::Message&)> onSent;
    // Gives the messages that the app gets in the place of one that a room sent.
    std::function<std::vector<protocol::Message>(const protocol::Message&)> forge;

private:
    class Link;

    std::shared_ptr<protocol::Transport> sound;
    core::Signal<> cutting;
};
