#pragma once

// The app's end of its services: the network layers over one transport, the providers, and the signed-in
// state.

#include "backend/PIO.h"
#include "platform/net/Network.h"
#include "platform/providers/Providers.h"

namespace program {

struct Services {
    Services(std::shared_ptr<protocol::Transport> transport, const QString& deviceKey);

    platform::Network network;
    platform::Providers providers;
    backend::PIO pio;
};

} // namespace program
