#pragma once

// The app's sound player: Audio::Play(EnumSound::popup).

#include "app/audio/EnumSound.h"
#include "app/audio/SoundCategory.h"
#include "app/audio/SoundSource.h"
#include "core/Lifetime.h"
#include "platform/device/SoundOutput.h"

#include <QHash>
#include <QStringList>

#include <deque>
#include <vector>

namespace app {

// The static operations sound through the newest live Audio object, and are silent when there is none.
class Audio : core::Trackable {
public:
    // Takes its clips from assets/sound/, or from the folder given.
    explicit Audio(platform::SoundOutput& output);
    Audio(platform::SoundOutput& output, const QString& folder);
    ~Audio() override;

    // Replaces the sound last started with Play.
    static void Play(EnumSound sound);
    // Plays over whatever is playing.
    static void PlayOneShot(EnumSound sound);
    static void PlayOneShot(EnumSound sound, double delay);
    static void PlayRandom(const std::vector<EnumSound>& sounds);
    // One sequence plays at a time; another asked for meanwhile is dropped.
    static void PlaySequent(const std::vector<EnumSound>& sounds);
    // Announces seat 1 to 7 as the dealer.
    static void PlayDealerSequent(int sit);
    static void Stop();

    // The player's switches, which live in the stored settings and start on.
    static bool Enabled(SoundCategory category);
    static void Apply(SoundCategory category, bool enabled);
    static bool SoundEnabled(EnumSound sound);

    // The sound's file, drawn at random where it has variants; empty when there is none.
    static QString GetClip(EnumSound sound);
    static QString GetClip(EnumTick tick);
    static platform::SoundOutput* Output() { return instance ? &instance->output : nullptr; }

private:
    static QString PickClip(const QString& name);
    static void StartSequence(SoundCategory category, const std::vector<EnumSound>& sounds);
    void ContinueSequence();
    void AwaitSilence();

    static inline Audio* instance = nullptr;

    Audio* previous;
    platform::SoundOutput& output;
    QHash<QString, QStringList> clips;
    SoundSource source;
    std::deque<EnumSound> sequence;
    bool isPlayingSequent = false;
};

} // namespace app
