/*
 * Builds the network, then the providers over it, then the PIO that points at both, in declaration
 * order.
 */
#include "program/Services.h"

#include "backend/auth/PopupProfiles.h"

namespace program {

Services::Services(std::shared_ptr<protocol::Transport> transport, const QString& deviceKey)
    : network(std::move(transport), deviceKey),
      providers(platform::MakeLocalProviders(network, backend::PopupProfiles::Choose)),
      pio(&network, &providers) {}

} // namespace program
