/*
 * Runs a sign from its text to its fade-out; the last callback returns it to the pool, so callers
 * must not keep it.
 */
#include "games/banker/WinSign.h"

#include "app/ui/SpritePooler.h"

namespace games {

void WinSign::Show(const QString& text, NodeRef target, bool reverse, EnumSound sound, double hideDelay) {
    signText->SetText(text);
    signText->SetGradient(reverse ? SpritePooler::orangeToRed : SpritePooler::blueToGold);
    node.SetPosition(target->Position());
    node.SetEuler({});
    // The last fade ended at 0, so a reused sign needs its alpha back.
    node.SetAlpha(1);
    SetActive(true);
    if (sound != EnumSound::none)
        Audio::PlayOneShot(sound);
    Pop(*this, node, 0.2, 1.25).OnComplete([this, hideDelay] {
        Animate().Fade(0, 1).SetDelay(hideDelay).OnComplete(
            [this] { WinSignPooler::Get().ResetItem(*this); });
    });
}

} // namespace games
