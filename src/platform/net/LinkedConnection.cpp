/*
 * Turns a protocol link into a room connection: incoming frames are decoded and their messages
 * emitted, and the link pointer itself records whether the connection is open.
 */
#include "platform/net/LinkedConnection.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "protocol/Wire.h"

namespace platform {

LinkedConnection::LinkedConnection(std::unique_ptr<protocol::Link> roomLink) : link(std::move(roomLink)) {
    link->received.Add(this, [this](const QByteArray& bytes) { OnFrame(bytes); });
    link->closed.Add(this, [this] {
        link.reset();
        disconnected.Emit("Connection closed by the server");
    });
}

void LinkedConnection::Send(const protocol::Message& message) {
    if (link)
        link->Send(protocol::EncodeFrame(message));
}

void LinkedConnection::Disconnect() {
    if (!link)
        return;
    link.reset();
    // Posted instead of emitted on the spot, with the link already gone, so listeners find the
    // connection closed.
    core::Clock::Current().Post(this, [this] { disconnected.Emit("Connection closed by the app"); });
}

void LinkedConnection::OnFrame(const QByteArray& bytes) {
    protocol::Frame frame;
    try {
        frame = protocol::DecodeFrame(bytes);
    } catch (const protocol::MalformedMessage& error) {
        core::LogError() << "Frame dropped:" << error.what();
        return;
    }
    // Only room messages are passed on; a frame of another kind is ignored.
    if (const auto* message = std::get_if<protocol::Message>(&frame))
        messageReceived.Emit(*message);
}

} // namespace platform
