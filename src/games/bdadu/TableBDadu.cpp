#include "games/bdadu/TableBDadu.h"

#include "app/audio/Audio.h"

#include <cmath>

namespace games::bdadu {
namespace {

// How high the dice hop as they settle and as they go back to rest.
constexpr double SettleHop = 1;

} // namespace

// A scene whose clip set lacks the landing asked for rolls that face's first landing: with no clip the die
// would keep its last pose and settle on whatever face that shows, not the one rolled.
QString TableBDadu::ClipName(const DiceData& dice, int index, const ClipSet& clips) {
    const QString name = dice.Anim(index);
    if (clips.clips.contains(name))
        return name;
    DiceData plain = dice;
    plain.subs.at(std::size_t(index)) = 0;
    return plain.Anim(index);
}

Vec3 TableBDadu::Squared(Vec3 euler) {
    for (int axis = 0; axis < 3; ++axis)
        euler[axis] = float(std::nearbyint(euler[axis] / 90.0) * 90.0);
    return euler;
}

void TableBDadu::OnCreated() {
    diceTotal->SetActive(false);
    for (std::size_t index = 0; index < dices.size(); ++index)
        dices[index]->SetShadow(*shadows.at(index));
}

// The throws are read once in the process, when the first table needs them, and not while it is built.
void TableBDadu::PrepareDice() {
    if (prepared)
        return;
    prepared = true;
    const ClipSet& clips = ClipSet::Load(ClipFile);
    for (const Ref<DiceCube>& die : dices)
        die->clips->SetClips(clips);
}

void TableBDadu::OnStart() {
    for (std::size_t index = 0; index < dices.size(); ++index) {
        Node& die = dices[index]->node;
        die.SetPosition(sPos[index]->Position());
        die.SetRotation(sPos[index]->Rotation());
        die.SetScale(sPos[index]->Scale());
    }
}

BDaduItem* TableBDadu::Area(int kind) const {
    for (const Ref<BDaduItem>& area : betItems)
        if (int(area->Kind()) == kind)
            return area.Get();
    return nullptr;
}

void TableBDadu::Roll(const DiceData& roll) {
    diceData = roll;
    isAnimating = true;
    // A move back to rest still under way, as when a stall brings the reset and the roll together, stops: it
    // would turn the dice against their throw, and the settling would square them onto another face.
    moving.Kill();
    Audio::PlayOneShot(EnumSound::dice);
    PrepareDice();
    const ClipSet& clips = ClipSet::Load(ClipFile);
    for (std::size_t index = 0; index < dices.size(); ++index)
        if (roll.sides[index] > 0)
            dices[index]->clips->Play(ClipName(roll, int(index), clips));
    awaiting.Stop();
    awaiting = Start(AwaitClips());
}

Routine TableBDadu::AwaitClips() {
    const auto anyPlaying = [this] {
        return std::ranges::any_of(dices, [](const Ref<DiceCube>& die) { return die->clips->IsPlaying(); });
    };
    while (anyPlaying())
        co_await NextFrame();
    isAnimating = false;
    GoToEndPos(SettleSeconds);
}

Sequence TableBDadu::MoveDice(const std::vector<Ref<Node>>& places, double duration, bool squareAngles) {
    moving.Kill();
    moving = NewSequence();
    for (std::size_t index = 0; index < dices.size(); ++index) {
        Node& die = dices[index]->node;
        dices[index]->clips->Stop();
        const Node& place = *places[index];
        const Vec3 angles = squareAngles ? Squared(die.Euler()) : place.Euler();
        moving.Join(Animate(die).Jump(place.Position(), SettleHop, 1, duration));
        moving.Join(Animate(die).Scale(place.Scale(), duration));
        moving.Join(Animate(die).Rotate(angles, duration, Turn::Shortest));
    }
    return moving;
}

void TableBDadu::GoToEndPos(double duration) {
    Sequence settle = MoveDice(ePos, duration, true);
    settle.OnStart([this] {
        if (diceData.IsTripleAny())
            onTriple.Emit(diceData);
        isAnimating = true;
        Audio::PlayOneShot(EnumSound::whoosout);
    });
    settle.OnComplete([this] {
        isAnimating = false;
        SetGlows(diceData);
    });
}

void TableBDadu::GoToStart(double duration) {
    awaiting.Stop();
    Sequence back = MoveDice(sPos, duration, false);
    back.OnStart([this] {
        diceTotal->SetActive(false);
        isAnimating = true;
        Audio::PlayOneShot(EnumSound::whoosin);
    });
    back.OnComplete([this] { isAnimating = false; });
}

void TableBDadu::SetTouch(bool enable, std::function<void(int)> onBet) {
    for (const Ref<BDaduItem>& area : betItems) {
        if (enable)
            area->EnableTouch(onBet);
        else
            area->DisableTouch();
    }
}

void TableBDadu::HideGlow() {
    for (const Ref<BDaduItem>& area : betItems)
        area->Glow(false);
}

void TableBDadu::SetGlows(const DiceData& roll) {
    diceText->SetText(ToText(roll.Total()));
    diceTotal->SetActive(true);
    for (const Ref<BDaduItem>& area : betItems)
        if (rules::IsDiceBet(int(area->Kind())))
            area->Glow(rules::DiceBetWins(roll.Roll(), int(area->Kind())), true, GlowLoops);
    if (!roll.IsTripleAny())
        onSettled.Emit(roll);
}

} // namespace games::bdadu
