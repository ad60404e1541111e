/*
 * Logs players in over one request channel, and gives each resulting client a share in that
 * channel and in the transport.
 */
#pragma once

// The game-service client that speaks the local service's protocol.

#include "platform/net/GameService.h"
#include "platform/net/RequestChannel.h"

namespace platform {

class LinkedGameService final : public GameService {
public:
    LinkedGameService(std::shared_ptr<protocol::Transport> transport, QString deviceKey);

    void Authenticate(const QString& gameId, const QString& connectionId, const TextMap& arguments,
                      Callbacks<std::shared_ptr<GameClient>> callbacks) override;

private:
    // Declared before the channel, which is built from this member.
    std::shared_ptr<protocol::Transport> transport;
    std::shared_ptr<RequestChannel> channel;
    QString deviceKey;
};

} // namespace platform
