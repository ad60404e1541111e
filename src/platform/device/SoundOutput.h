#pragma once

// The loudspeaker: plays sound files, several at once.

#include <QString>

namespace platform {

class SoundOutput {
public:
    // One playing of a file.
    using Voice = int;
    static constexpr Voice NoVoice = 0;

    virtual ~SoundOutput() = default;

    virtual Voice Start(const QString& file, bool loop) = 0;
    // A voice that has ended is ignored.
    virtual void Stop(Voice voice) = 0;
    // How long the file plays; 0 when it cannot be read.
    virtual double Seconds(const QString& file) = 0;
};

} // namespace platform
