/*
 * Spins a sign up to full size and later moves it out, with the node's active state deciding what
 * is accepted: Show does nothing until the last departure has ended, and Hide does nothing before
 * Show. One tween handle carries both movements, so a departure can cut the entrance short.
 */
#include "games/gaple/GapleSign.h"

namespace games {

namespace {

constexpr double MoveSeconds = 0.5;

} // namespace

void GapleSign::Show(const QString& key, const QString& message, std::vector<int> sits,
                     OnCallback onShowCallback, double hideInSecond) {
    if (node.ActiveSelf())
        return;
    infoText->SetText(KeyOrText(key, message));
    infoText->SetActive(false);
    gapleText->SetPosition(Position());
    gapleText->SetRotation(hidePos->Rotation());
    gapleText->SetScale(0);
    SetActive(true);
    node.SetAsLastSibling();
    motion = NewSequence()
                 .Append(Animate(gapleText).Scale(1, MoveSeconds).SetEase(Ease::OutBack))
                 .Join(Animate(gapleText).Rotate({0, 0, 360}, MoveSeconds, Turn::Full))
                 .OnStart([] { Audio::Play(EnumSound::deadend); })
                 .OnComplete([=, this] {
                     Call(onShowCallback);
                     if (!sits.empty())
                         onPointAt.Emit(sits);
                     // The label stays hidden through the spin and appears only if there is text
                     // to read.
                     infoText->SetActive(!infoText->Text().isEmpty());
                     if (hideInSecond > 0)
                         After(hideInSecond, [this] { Hide(); });
                 });
}

void GapleSign::Hide(OnCallback onHideCallback) {
    if (!node.ActiveSelf())
        return;
    // Ends the timed Hide that Show may have left pending, before the entrance is dropped and the
    // departure takes over the same handle.
    StopAllRoutines();
    motion.Kill();
    motion = Animate(gapleText)
                 .MoveY(hidePos->Position().y(), MoveSeconds)
                 .SetEase(Ease::InOutBack)
                 .OnStart([this] {
                     infoText->SetActive(false);
                     onLeave.Emit();
                     Audio::Play(EnumSound::whoosout);
                 })
                 .OnComplete([this, onHideCallback] {
                     SetActive(false);
                     Call(onHideCallback);
                 });
}

} // namespace games
