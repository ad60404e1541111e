/*
 * Every kind of toast ends in ShowThenHide, which restarts the single toast object with new text,
 * place and timing.
 */
#include "app/ui/popups/PopupToast.h"

namespace app {

void PopupToast::Show(const QString& key, const QString& msg, double secToHide) {
    ShowThenHide(KeyOrText(key, msg), secToHide, false);
}

void PopupToast::ShowFormatted(const QString& key, const QStringList& formatedText, double secToHide) {
    ShowThenHide(FormatList(SingletonLanguange::Get(key), formatedText), secToHide, false);
}

void PopupToast::ShowAdminMessage(const QString& msg, double secToHide) {
    ShowThenHide(msg, secToHide, true);
}

void PopupToast::ShowThenHide(const QString& msg, double secToHide, bool isAdmin) {
    constexpr double fadeSeconds = 0.5;
    // An earlier toast's pending fade would otherwise hide this one too early.
    KillOwnTweens();
    SetProperty("admin", isAdmin);
    const Band& band = isAdmin ? Usual : resting;
    SetProperty("restingX", band.x);
    SetProperty("restingY", band.y);
    toastMessage->SetText(msg);
    node.SetAsLastSibling();
    // A finished fade leaves the alpha at 0.
    node.SetAlpha(1);
    SetActive(true);
    // With a delay of 3 the toast stays opaque for 3 seconds and is gone after 3.5.
    Animate().Fade(0, fadeSeconds).SetDelay(secToHide).SetEase(Ease::Linear).OnComplete([this] {
        SetActive(false);
    });
}

} // namespace app
