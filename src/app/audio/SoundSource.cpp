#include "app/audio/SoundSource.h"

#include "app/audio/Audio.h"

#include <utility>

namespace app {

namespace {

using platform::SoundOutput;

// Older ones have long ended, so there is nothing left of them to stop.
constexpr std::size_t OneShotsRemembered = 32;

SoundOutput::Voice StartVoice(const QString& clip, bool loop) {
    return Audio::Output() && !clip.isEmpty() ? Audio::Output()->Start(clip, loop) : SoundOutput::NoVoice;
}

void StopVoice(SoundOutput::Voice voice) {
    if (Audio::Output() && voice != SoundOutput::NoVoice)
        Audio::Output()->Stop(voice);
}

} // namespace

void SoundSource::Play(EnumSound sound) {
    const QString clip = Audio::SoundEnabled(sound) ? Audio::GetClip(sound) : QString();
    if (clip.isEmpty())
        return;
    StopVoice(mainVoice);
    mainVoice = StartVoice(clip, false);
}

void SoundSource::PlayOneShot(EnumSound sound) {
    if (Audio::SoundEnabled(sound))
        PlayClip(Audio::GetClip(sound));
}

void SoundSource::PlayTick(EnumTick tick, bool loop) {
    Stop();
    if (Audio::Enabled(SoundCategory::timer))
        mainVoice = StartVoice(Audio::GetClip(tick), loop);
}

void SoundSource::PlayClip(const QString& clip) {
    if (recentOneShots.size() == OneShotsRemembered)
        recentOneShots.erase(recentOneShots.begin());
    recentOneShots.push_back(StartVoice(clip, false));
}

void SoundSource::Stop() {
    StopVoice(std::exchange(mainVoice, SoundOutput::NoVoice));
    for (const Voice voice : std::exchange(recentOneShots, {}))
        StopVoice(voice);
}

} // namespace app
