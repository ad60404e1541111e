/*
 * Turns sound names into clip files and plays them through one source, which belongs to the newest
 * player object. The static calls reach that object through a shared pointer. Each new object
 * saves the pointer it replaces and puts it back when destroyed, so nested objects have to go in
 * reverse order of creation. Sequences run as a chain of clock callbacks: a step starts one clip,
 * waits until the source is silent, then takes the next step.
 */
#include "app/audio/Audio.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "platform/device/Settings.h"

#include <QDir>

#include <utility>

namespace app {

namespace {

constexpr int SeatCount = 7;

QString SwitchKey(SoundCategory category) {
    return core::EnumName(category) + "SoundEnabled";
}

template <class List>
const auto& AnyOf(const List& list) {
    // The list must not be empty, as the upper bound would then be -1; both callers check the size
    // first.
    return list[core::Random::Shared().Int(0, int(list.size()) - 1)];
}

} // namespace

Audio::Audio(platform::SoundOutput& output) : Audio(output, core::AssetPath("sound")) {}

Audio::Audio(platform::SoundOutput& output, const QString& folder)
    : previous(std::exchange(instance, this)), output(output) {
    platform::Settings::DeleteKey("Sound");
    const QDir directory(folder);
    const QString dice = core::EnumName(EnumSound::dice);
    for (const QString& file : directory.entryList({"*.wav"})) {
        // Every file whose name begins with "dice" is a variant of that sound.
        const QString name = file.startsWith(dice) ? dice : file.section('.', 0, 0);
        // The key is the text before the first dot: "popup.wav" is kept under "popup", but
        // "dice2.wav" joins the list under "dice".
        clips[name].append(directory.filePath(file));
    }
}

Audio::~Audio() {
    // Stopping goes through Audio::Output(), which reads the instance pointer, so it has to come
    // before that pointer is handed back.
    source.Stop();
    instance = previous;
}

void Audio::Play(EnumSound sound) {
    if (instance)
        instance->source.Play(sound);
}

void Audio::PlayOneShot(EnumSound sound) {
    if (instance)
        instance->source.PlayOneShot(sound);
}

void Audio::PlayOneShot(EnumSound sound, double delay) {
    // The switch is consulted now, but the clip is drawn when the delay is over.
    if (instance && SoundEnabled(sound))
        core::Clock::Current().After(delay, instance,
                                     [audio = instance, sound] { audio->source.PlayClip(GetClip(sound)); });
}

void Audio::PlayRandom(const std::vector<EnumSound>& sounds) {
    if (!sounds.empty())
        PlayOneShot(AnyOf(sounds));
}

void Audio::PlaySequent(const std::vector<EnumSound>& sounds) {
    StartSequence(SoundCategory::effect, sounds);
}

void Audio::PlayDealerSequent(int sit) {
    if (sit < 1 || sit > SeatCount)
        return;
    // Relies on dplayerone to dplayerseven standing next to each other in EnumSound: seat 3 gives
    // dplayerone + 2, which is dplayerthree.
    const auto seatLine = static_cast<EnumSound>(core::ToInt(EnumSound::dplayerone) + sit - 1);
    StartSequence(SoundCategory::voice, {seatLine, EnumSound::ddealer});
}

void Audio::Stop() {
    if (instance)
        instance->source.Stop();
}

bool Audio::Enabled(SoundCategory category) {
    return platform::Settings::GetInt(SwitchKey(category), 1) == 1;
}

void Audio::Apply(SoundCategory category, bool enabled) {
    platform::Settings::SetInt(SwitchKey(category), enabled ? 1 : 0);
}

bool Audio::SoundEnabled(EnumSound sound) {
    const auto category = CategoryOf(sound);
    return !category || Enabled(*category);
}

QString Audio::GetClip(EnumSound sound) {
    return PickClip(core::EnumName(sound));
}

QString Audio::GetClip(EnumTick tick) {
    return PickClip(core::EnumName(tick));
}

QString Audio::PickClip(const QString& name) {
    const QStringList variants = instance ? instance->clips.value(name) : QStringList();
    return variants.size() > 1 ? AnyOf(variants) : variants.value(0);
}

void Audio::StartSequence(SoundCategory category, const std::vector<EnumSound>& sounds) {
    if (!instance || instance->isPlayingSequent || !Enabled(category))
        return;
    // Set before the posted step runs, so that a second request made in between is dropped too.
    instance->isPlayingSequent = true;
    instance->sequence.assign(sounds.begin(), sounds.end());
    core::Clock::Current().Post(instance, [audio = instance] { audio->ContinueSequence(); });
}

void Audio::ContinueSequence() {
    // This runs once more after the last clip has ended, and only then does the flag clear and let
    // a new sequence in.
    isPlayingSequent = !sequence.empty();
    if (!isPlayingSequent)
        return;
    const QString clip = GetClip(sequence.front());
    sequence.pop_front();
    source.PlayClip(clip);
    AwaitSilence();
}

void Audio::AwaitSilence() {
    // The next line waits until nothing sounds from the source, whatever else it is given to play meanwhile.
    if (const double wait = source.SilentAt() - core::Clock::Current().Now(); wait > 0)
        core::Clock::Current().After(wait, this, [this] { AwaitSilence(); });
    else
        ContinueSequence();
}

} // namespace app
