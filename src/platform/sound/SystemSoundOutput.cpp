/*
 * Plays each sound through a pool of QSoundEffect players, reused by file. Start picks a player
 * through PlayerFor, gives it a new voice number and plays it; Stop finds the player by that
 * number. Voice numbers only grow, so they also tell which player was started longest ago.
 */
#include "platform/sound/SystemSoundOutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QWaveDecoder>

namespace platform {

namespace {
// Beyond this a shower of chips only gets louder, so the oldest copy restarts instead.
constexpr int MaxCopiesOfFile = 3;
// Each player holds a stream of the sound server, and servers limit those.
constexpr std::size_t MaxPlayers = 32;
} // namespace

SystemSoundOutput::SystemSoundOutput() = default;
SystemSoundOutput::~SystemSoundOutput() = default;

SoundOutput::Voice SystemSoundOutput::Start(const QString& file, bool loop) {
    // The device is looked up at the first Start, and the answer is kept for all later ones.
    if (!hasDevice)
        hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*hasDevice)
        return NoVoice;

    Player& player = PlayerFor(file);
    // A reused player takes a new number, so a Stop with the number of its earlier sound no longer
    // finds it and cannot cut off the new one.
    player.voice = ++lastVoice;
    player.loop = loop;
    player.effect->setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
    player.effect->play();
    return player.voice;
}

void SystemSoundOutput::Stop(Voice voice) {
    const auto player = std::ranges::find(players, voice, &Player::voice);
    if (player != players.end())
        player->effect->stop();
}

double SystemSoundOutput::Seconds(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return 0;
    QWaveDecoder decoder(&input);
    if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid())
        return 0;
    // The decoder gives milliseconds: 1500 becomes 1.5.
    return decoder.duration() / 1000.0;
}

SystemSoundOutput::Player& SystemSoundOutput::PlayerFor(const QString& file) {
    Player* oldest = nullptr;
    int copies = 0;
    for (Player& player : players) {
        if (player.file != file)
            continue;
        if (!player.effect->isPlaying())
            return player;
        // Loops are not counted as copies and never restarted, so a burst of short sounds cannot
        // cut off music from the same file.
        if (player.loop)
            continue;
        ++copies;
        if (!oldest || player.voice < oldest->voice)
            oldest = &player;
    }
    if (copies >= MaxCopiesOfFile) {
        // Three copies were counted, so oldest is set. Stopping first makes the following play
        // begin anew.
        oldest->effect->stop();
        return *oldest;
    }

    if (players.size() >= MaxPlayers)
        DropOldestIdlePlayer();
    players.push_back({.file = file, .effect = std::make_unique<QSoundEffect>()});
    players.back().effect->setSource(QUrl::fromLocalFile(file));
    // The reference holds only until the list next grows or shrinks, so Start uses it at once and
    // does not keep it.
    return players.back();
}

void SystemSoundOutput::DropOldestIdlePlayer() {
    // False sorts before true, so idle players come first and the lowest voice among them wins:
    // with 4 playing and 7 and 9 idle, 7 goes. If even the first is playing, none is idle and the
    // list may grow past MaxPlayers.
    const auto oldest = std::ranges::min_element(players, {}, [](const Player& player) {
        return std::pair(player.effect->isPlaying(), player.voice);
    });
    if (!oldest->effect->isPlaying())
        players.erase(oldest);
}

} // namespace platform
