#pragma once

// A room connection with no room behind it: it keeps what is sent, and delivers what a test gives it.

#include "backend/PIO.h"

class FakeConnection : public platform::Connection {
public:
    bool Connected() const override { return connected; }
    void Send(const protocol::Message& message) override { sent.push_back(message); }
    void Disconnect() override { connected = false; }

    void Receive(const protocol::Message& message) { messageReceived.Emit(message); }
    // What was sent since the last call.
    std::vector<protocol::Message> TakeSent() { return std::exchange(sent, {}); }

    std::vector<protocol::Message> sent;
    bool connected = true;
};

// As a fixture's member: a fresh PIO with no network, whose table connection is `connection`.
struct FakeTable {
    FakeTable() { backend::PIO::gameConnection = connection; }

    backend::PIO pio;
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
};
