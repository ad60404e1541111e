#pragma once

// Plays WAV files on the system's default output, and stays silent when there is none. The sound system
// is opened at the first sound and each file at its first use, so neither slows the start.

#include "platform/device/SoundOutput.h"

#include <memory>
#include <optional>
#include <vector>

class QSoundEffect;

namespace platform {

class SystemSoundOutput final : public SoundOutput {
public:
    SystemSoundOutput();
    ~SystemSoundOutput() override;

    Voice Start(const QString& file, bool loop) override;
    void Stop(Voice voice) override;
    double Seconds(const QString& file) override;

private:
    // Plays one file, once at a time.
    struct Player {
        QString file;
        Voice voice = NoVoice;
        bool loop = false;
        std::unique_ptr<QSoundEffect> effect;
    };

    Player& PlayerFor(const QString& file);
    void DropOldestIdlePlayer();

    std::vector<Player> players;
    std::optional<bool> hasDevice;
    Voice lastVoice = NoVoice;
};

} // namespace platform
