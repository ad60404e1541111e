#pragma once

// A room connection over a link of its own.

#include "platform/net/GameService.h"
#include "protocol/Transport.h"

namespace platform {

class LinkedConnection final : public Connection {
public:
    explicit LinkedConnection(std::unique_ptr<protocol::Link> link);

    bool Connected() const override { return link != nullptr; }
    void Send(const protocol::Message& message) override;
    void Disconnect() override;

private:
    void OnFrame(const QByteArray& bytes);

    std::unique_ptr<protocol::Link> link;
};

} // namespace platform
