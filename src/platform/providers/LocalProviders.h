#pragma once

// Providers for a machine that has none: an account is a local profile of the game service, picked or made by
// name, and no password is ever asked for.

#include "platform/net/Network.h"
#include "platform/providers/Providers.h"

namespace platform {

// Empty when the player backs out.
using OnProfileChosen = std::function<void(const std::optional<ProfileSession>&)>;
// Lets the player pick or make a profile of the provider "fb" or "gp", and signs it in.
using ProfileChooser = std::function<void(ProfileClient&, const QString& provider, OnProfileChosen)>;

Providers MakeLocalProviders(Network& network, const ProfileChooser& chooser);

} // namespace platform
