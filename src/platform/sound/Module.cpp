// The entry point by which the program loads its sound output from this module when the first sound plays;
// its name is DeferredSoundOutput::Factory.

#include "platform/sound/SystemSoundOutput.h"

extern "C" Q_DECL_EXPORT platform::SoundOutput* zorvella_create_sound_output() {
    return new platform::SystemSoundOutput;
}
