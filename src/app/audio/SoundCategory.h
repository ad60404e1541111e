#pragma once

// The groups of sounds that the player can switch off.

#include "app/audio/EnumSound.h"

#include <optional>

namespace app {

// The name begins the key of the stored switch. `timer` covers the ticks.
NAMED_ENUM(SoundCategory, timer, chip, card, effect, voice, other);

// Nothing for the few sounds that cannot be switched off.
std::optional<SoundCategory> CategoryOf(EnumSound sound);

} // namespace app
