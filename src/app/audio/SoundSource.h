#pragma once

// A place that sounds come from, for a component that must be able to silence its own: a table's timer,
// a celebration. It falls silent when destroyed. All else plays through Audio.

#include "app/audio/EnumSound.h"
#include "platform/device/SoundOutput.h"

#include <map>
#include <vector>

namespace app {

class SoundSource {
public:
    SoundSource() = default;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    ~SoundSource() { Stop(); }

    // These three obey the player's switches.
    // Replaces the sound last started with Play.
    void Play(EnumSound sound);
    // Plays over whatever is playing.
    void PlayOneShot(EnumSound sound);
    // Replaces everything that this source plays.
    void PlayTick(EnumTick tick, bool loop = true);

    // Plays a clip of Audio::GetClip over whatever is playing, whatever the switches say.
    void PlayClip(const QString& clip);
    void Stop();

    // The time on the clock at which the last sound that this source has started ends, or now.
    double SilentAt() const;

private:
    using Voice = platform::SoundOutput::Voice;

    Voice Start(const QString& clip, bool loop);
    void Stop(Voice voice);

    Voice mainVoice = platform::SoundOutput::NoVoice;
    std::vector<Voice> recentOneShots;
    // When each voice that may still sound ends; a loop, never.
    std::map<Voice, double> endsAt;
};

} // namespace app
