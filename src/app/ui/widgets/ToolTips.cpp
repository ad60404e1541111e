/*
 * One sequence grows the bubble from scale 0, holds it for `hideDelay`, shrinks it and deactivates
 * the node, whose active flag doubles as the busy mark that Show tests first.
 */
#include "app/ui/widgets/ToolTips.h"

namespace app {

void ToolTips::Show(const QString& tips, double hideDelay) {
    constexpr double popSeconds = 0.2;
    if (node.ActiveSelf())
        return;
    toolText->SetText(tips);
    node.SetScale(0);
    node.SetAsLastSibling();
    SetActive(true);
    NewSequence()
        .Append(Animate().Scale(1, popSeconds).SetEase(Ease::OutBack))
        .AppendInterval(hideDelay)
        .Append(Animate().Scale(0, popSeconds).SetEase(Ease::InBack))
        .OnStart([] { Audio::Play(EnumSound::blip); })
        .OnComplete([this] { SetActive(false); });
}

} // namespace app
