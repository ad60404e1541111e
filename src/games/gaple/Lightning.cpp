/*
 * Draws bolts between pairs of nodes by stretching and turning one sprite per bolt in every late
 * frame, so a bolt follows its ends when they move. The public methods only assign ends and switch
 * sprites on; the frame handler does the placing. A pulse stays until it is hidden, whereas both
 * kinds of zap share a single timer.
 */
#include "games/gaple/Lightning.h"

#include "app/util/Util.h"

#include <QtMath>

namespace games {

namespace {

constexpr int Pictures = 3;
constexpr double FlickersPerSecond = 14;
constexpr float BoltLength = 2;
constexpr float BoltThickness = 0.4f;

} // namespace

void Lightning::OnCreated() {
    for (Bolt& bolt : bolts) {
        bolt.sprite = static_cast<SceneNode&>(node).AddChild<SpriteNode>("bolt");
        bolt.sprite->SetWidth(BoltLength);
        bolt.sprite->SetHeight(BoltThickness);
        // Over the chain, but under the seats and amounts that it points at.
        bolt.sprite->SetSortingLayer(EnumOrderLayer::CardPlayer);
    }
    HideLightning();
}

void Lightning::OnLateFrame() {
    int flicker = static_cast<int>(Time::Now() * FlickersPerSecond);
    bool striking = false;
    for (const Bolt& bolt : bolts) {
        if (!bolt.sprite->IsActive() || !bolt.start || !bolt.end)
            continue;
        striking = true;
        const Vec3 span = bolt.end->Position() - bolt.start->Position();
        // The counter moves on for each visible bolt, so neighbours show different pictures. At 2
        // seconds it starts at 28: the first bolt gets 29 % 3 = 2, the second 30 % 3 = 0.
        bolt.sprite->SetSprite("effects/bolt" + ToText(++flicker % Pictures));
        bolt.sprite->SetPosition(bolt.start->Position() + span / 2);
        bolt.sprite->SetEuler(Vec(0, 0, qRadiansToDegrees(std::atan2(span.y(), span.x()))));
        // Only the length is scaled: a span of 5 gives 5 / 2 = 2.5, and the thickness stays the
        // same.
        bolt.sprite->SetScale({span.toVector2D().length() / BoltLength, 1, 1});
    }
    // A bolt that shows flickers; showing one wakes the loop.
    KeepTheLoopAwake(striking);
}

void Lightning::Strike(int index, Node& start, Node& end) {
    Bolt& bolt = bolts.at(index);
    bolt.start = start;
    bolt.end = end;
    bolt.sprite->SetActive(true);
}

void Lightning::HideLightning() {
    for (const Bolt& bolt : bolts)
        bolt.sprite->SetActive(false);
}

void Lightning::HideAfter(double delay) {
    // Stops the timer of an earlier zap, which would otherwise cut this one short.
    hideBolt.Stop();
    hideBolt = After(delay, [this] { HideLightning(); });
}

void Lightning::ShowLightningPulse(Node& start, const std::vector<Node*>& targets) {
    HideLightning();
    // With an unfit number of targets the old bolts are still gone, and no sound is played.
    if (targets.size() < 2 || targets.size() > bolts.size())
        return;
    for (int i = 0; i < std::ssize(targets); ++i)
        Strike(i, start, *targets[i]);
    Audio::PlayOneShot(EnumSound::pulse);
}

void Lightning::ShowLightningZap(Node& start, Node& target, double duration) {
    // An odd draw of eleven takes the first pair, an even one the second.
    const int first = Util::IsOdd(Util::RandomInt(0, 10)) ? 0 : 2;
    Strike(first, start, target);
    Strike(first + 1, target, start);
    Audio::PlayOneShot(EnumSound::bolt);
    HideAfter(duration);
}

void Lightning::ShowShortZap(Node& start, Node& target, double duration) {
    Strike(Util::RandomInt(0, static_cast<int>(bolts.size()) - 1), start, target);
    Audio::PlayOneShot(EnumSound::zap);
    HideAfter(duration);
}

} // namespace games
