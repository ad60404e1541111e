#pragma once

// The loudspeaker kept in a module of its own and loaded at the first sound, so that the sound system's
// libraries, and the codecs they bring along, are not loaded before the first frame. When the module
// cannot be loaded the output stays silent, as it does on a machine without a sound device.

#include "platform/device/SoundOutput.h"

#include <memory>

namespace platform {

class DeferredSoundOutput final : public SoundOutput {
public:
    // The module's file, such as "libzorvella_sound.so". A bare name is looked for beside the program, then
    // in lib/zorvella one level above it, as installed.
    explicit DeferredSoundOutput(QString module);
    ~DeferredSoundOutput() override;

    Voice Start(const QString& file, bool loop) override;
    void Stop(Voice voice) override;
    double Seconds(const QString& file) override;

    // The name of the function a sound module exports: it takes nothing and returns a new SoundOutput.
    static constexpr const char* Factory = "zorvella_create_sound_output";

private:
    SoundOutput* Output();

    QString module;
    bool loaded = false;
    std::unique_ptr<SoundOutput> output;
};

} // namespace platform
