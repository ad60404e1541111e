/*
 * Plays the celebration of a triple: caption and dice, effects, sounds, a light that crosses over
 * and a fountain of chips. Show starts Play, which waits out the time and then closes; Hide closes
 * early. Both ways end in Close, which stops the motion, returns the chips to the pool and only
 * then calls back.
 */
#include "games/bdadu/BDaduJackpot.h"

#include "app/audio/Audio.h"
#include "backend/PIO.h"
#include "core/Random.h"
#include "table/objects/scenery/CameraController.h"

namespace games::bdadu {

void BDaduJackpot::Show(const DiceData& diceData, std::function<void()> done) {
    // A Show that comes during another replaces its callback, so the earlier one is not called.
    onDone = std::move(done);
    SetActive(true);
    node.SetAsLastSibling();
    playing.Stop();
    playing = Start(Play(diceData));
}

Routine BDaduJackpot::Play(DiceData diceData) {
    // All three dice of a triple show the same face, so the first stands for them all.
    const int face = diceData.sides[0];
    textTriple->SetText("TRIPLE" + ToText(face));
    for (const Ref<Image>& sprite : diceSprites)
        sprite->SetSprite("dice/dice0" + ToText(face));
    for (const Ref<Node>& effect : effects) {
        // Switched off first, so that an effect still active from a showing cut short is activated
        // anew.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    Audio::PlayOneShot(EnumSound::explode);
    CameraController::ShakeCamera();
    Audio::PlayOneShot(EnumSound::payout);
    Audio::PlayOneShot(EnumSound::result);
    Audio::PlayOneShot(EnumSound::confeti);
    ShowLight();
    ChipEffect();
    co_await Seconds(ShowSeconds);
    // Close empties onDone before it calls the function it was given. Passed by reference, onDone
    // itself would be empty by then, so it is moved out first.
    Close(std::exchange(onDone, {}));
}

void BDaduJackpot::ShowLight() {
    sequenceLight.Kill();
    lightSpark->SetPosition(posLeft->Position());
    lightSpark->SetRotation({});
    sequenceLight = NewSequence();
    sequenceLight.Append(Animate(lightSpark).Move(posRight->Position(), ShowSeconds));
    // 1440 degrees are four full turns, made during the same seconds as the crossing.
    sequenceLight.Join(Animate(lightSpark)
                           .Rotate({0, 0, 1440}, ShowSeconds, Turn::AddLocal)
                           .SetEase(QEasingCurve::InOutBack));
    sequenceLight.OnStart([this] { lightSpark->SetActive(true); });
    sequenceLight.OnComplete([this] { lightSpark->SetActive(false); });
}

void BDaduJackpot::ChipEffect() {
    ResetChips();
    sequenceDraw.Kill();
    sequenceDraw = NewSequence();
    const Vec3 from = posStartChip->Position();
    core::Random& random = core::Random::Shared();
    for (int index = 0; index < FountainChips; ++index) {
        Chip& chip = ChipPooler::Get().GetPooledChip(backend::PIO::RoomStatus(), node);
        chip.Idx = index;
        chip.SetSortingLayer(EnumOrderLayer::Default);
        chip.SetSortingOrder(1000 + index);
        const double scale = chip.node.Scale().x();
        chip.node.SetPosition({from.x(), from.y(), -1});
        chip.node.SetEuler(RandomTurn());
        listChips.emplace_back(&chip);
        const Vec3 to(from.x() + float(random.Real(-2, 2)), float(random.Real(-1.6, 0.4)), 0);
        // With the default timing the last of the 50 chips sets off at 49 * 0.05 = 2.45 seconds
        // and lands at 2.95, just before Close at 3. More chips or a longer delay would be cut off
        // in flight.
        const double at = drawDelay * index;
        sequenceDraw.Insert(
            at, Animate(chip)
                    .Move(to, drawDuration)
                    .SetEase(QEasingCurve::OutBack)
                    .OnStart([&chip] {
                        chip.SetActive(true);
                        Audio::PlayOneShot(EnumSound::chip);
                    })
                    .OnComplete([this, &chip] {
                        // The chip leaves the list before it goes back to the pool; otherwise
                        // ResetChips would return it a second time.
                        std::erase_if(listChips, [&](const Ref<Chip>& out) { return out.Get() == &chip; });
                        ChipPooler::Get().ResetChip(chip);
                    }));
        sequenceDraw.Insert(at, Animate(chip).Rotate(RandomTurn(), drawDuration));
        sequenceDraw.Insert(at, Animate(chip).Scale(1.5 * scale, drawDuration));
    }
    sequenceDraw.OnComplete([this] { ResetChips(); });
}

void BDaduJackpot::ResetChips() {
    for (auto chip = listChips.rbegin(); chip != listChips.rend(); ++chip)
        if (*chip)
            ChipPooler::Get().ResetChip(**chip);
    listChips.clear();
}

void BDaduJackpot::HideEffect() {
    for (const Ref<Node>& effect : effects)
        effect->SetActive(false);
    lightSpark->SetActive(false);
}

void BDaduJackpot::Hide(const std::function<void()>& hideCallback) {
    // Stopped first, so that Play does not wake later and close again. The callback given to Show
    // is dropped: a celebration cut short brings up no result banner.
    playing.Stop();
    Close(hideCallback);
}

void BDaduJackpot::Close(const std::function<void()>& hideCallback) {
    // The sequences die before the chips go back, as a flight still running would move chips that
    // the pool has already taken.
    sequenceLight.Kill();
    sequenceDraw.Kill();
    HideEffect();
    SetActive(false);
    ResetChips();
    // Cleared before the call, so that a callback which starts another Show does not lose the
    // function it passes in.
    onDone = {};
    if (hideCallback)
        hideCallback();
}

} // namespace games::bdadu
