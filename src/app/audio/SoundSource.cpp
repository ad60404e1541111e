/*
 * Starts voices on the current Audio object's output and remembers them, so that one source can
 * silence its own sounds. Play replaces a single main voice, while one-shots pile up beside it. A
 * map of end times lets Audio's sequences find out when the source falls quiet.
 */
#include "app/audio/SoundSource.h"

#include "app/audio/Audio.h"

#include "core/Clock.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace app {

namespace {

using platform::SoundOutput;

// Older ones have long ended, so there is nothing left of them to stop.
constexpr std::size_t OneShotsRemembered = 32;

} // namespace

SoundOutput::Voice SoundSource::Start(const QString& clip, bool loop) {
    if (!Audio::Output() || clip.isEmpty())
        return SoundOutput::NoVoice;
    const Voice voice = Audio::Output()->Start(clip, loop);
    const double now = core::Clock::Current().Now();
    // Ended voices are dropped at each start, which keeps the map from growing with every sound
    // played.
    std::erase_if(endsAt, [now](const auto& entry) { return entry.second <= now; });
    if (voice != SoundOutput::NoVoice)
        endsAt[voice] = loop ? std::numeric_limits<double>::infinity() : now + Audio::Output()->Seconds(clip);
    return voice;
}

void SoundSource::Stop(Voice voice) {
    endsAt.erase(voice);
    if (Audio::Output() && voice != SoundOutput::NoVoice)
        Audio::Output()->Stop(voice);
}

double SoundSource::SilentAt() const {
    // Beginning at the present keeps the result out of the past: at 10, with voices ending at 9
    // and 12.5, it is 12.5.
    double silent = core::Clock::Current().Now();
    for (const auto& [voice, end] : endsAt)
        silent = std::max(silent, end);
    return silent;
}

void SoundSource::Play(EnumSound sound) {
    const QString clip = Audio::SoundEnabled(sound) ? Audio::GetClip(sound) : QString();
    // Leaves before the stop below, so a sound that is switched off or has no file does not cut
    // off the current one.
    if (clip.isEmpty())
        return;
    Stop(mainVoice);
    mainVoice = Start(clip, false);
}

void SoundSource::PlayOneShot(EnumSound sound) {
    if (Audio::SoundEnabled(sound))
        PlayClip(Audio::GetClip(sound));
}

void SoundSource::PlayTick(EnumTick tick, bool loop) {
    // Comes before the switch is checked, so the source falls silent even when ticks are switched
    // off.
    Stop();
    if (Audio::Enabled(SoundCategory::timer))
        mainVoice = Start(Audio::GetClip(tick), loop);
}

void SoundSource::PlayClip(const QString& clip) {
    if (recentOneShots.size() == OneShotsRemembered)
        recentOneShots.erase(recentOneShots.begin());
    recentOneShots.push_back(Start(clip, false));
}

void SoundSource::Stop() {
    Stop(std::exchange(mainVoice, SoundOutput::NoVoice));
    for (const Voice voice : std::exchange(recentOneShots, {}))
        Stop(voice);
}

} // namespace app
