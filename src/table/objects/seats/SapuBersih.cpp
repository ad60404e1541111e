/*
 * Flies a banner from a seat to a given point, holds it there with confetti and flies it back, all
 * in one tween sequence. Each call resets texts, position and scale, so the same banner serves
 * every sweep.
 */
#include "table/objects/seats/SapuBersih.h"

#include "table/objects/scenery/CameraController.h"

namespace table {

void SapuBersih::Show(Vec3 startPos, Vec3 endPos, const Sprite& texture, const QString& user, double sec,
                      const QString& label) {
    constexpr double flightSeconds = 0.5;
    // A second sweep starts over: the exit of the first would pull the new banner away before its time.
    KillOwnTweens();
    StopEffect();
    userSprite->SetSprite(texture);
    username->SetText(user);
    labelname->SetText(label);
    node.SetPosition(startPos);
    // The banner grows out of the seat from nothing.
    node.SetScale(0);
    SetActive(true);
    Audio::PlayOneShot(EnumSound::exterminator);

    // Runs as the return flight starts, so the confetti is gone before the banner moves.
    const auto leave = [this] {
        StopEffect();
        Audio::PlayOneShot(EnumSound::whoos);
    };
    // With `sec` at 2 the banner arrives at 0.5 seconds, turns back at 2.5 and is hidden at 3.
    NewSequence()
        .Append(Animate().Move(endPos, flightSeconds).SetEase(Ease::OutBack))
        .Join(Animate().Scale(1, 0.2).SetEase(Ease::OutBack))
        .AppendCallback([this] { ShowEffect(false); })
        .AppendInterval(sec)
        .Append(Animate().Move(startPos, flightSeconds).SetEase(Ease::InOutBack).OnStart(leave))
        .Join(Animate().Scale(0, flightSeconds).SetEase(Ease::InOutBack))
        .AppendCallback([this] { SetActive(false); });
}

void SapuBersih::ShowEffect(bool shakeCamera) {
    confetti->SetActive(true);
    if (shakeCamera)
        CameraController::ShakeCamera();
}

} // namespace table
