/*
 * Slides the banner between two marker nodes, and keeps it active until the slide out has ended.
 */
#include "shop/notices/PopupPromo.h"

#include "app/config/App.h"

#include <QDesktopServices>
#include <QUrl>

namespace shop {

namespace {
constexpr double SlideInSeconds = 0.5;
constexpr double SlideOutSeconds = 0.2;
} // namespace

void PopupPromo::Show() {
    buttonClose->onClick.Set(this, [this] { Hide(); });
    buttonLink->onClick.Set(this, [this] { OpenLink(); });
    // A slide out may still be running, and its completion would deactivate the banner that is
    // being shown.
    KillOwnTweens();
    modalWindow->SetPosition(posHide->Position());
    node.SetAsLastSibling();
    SetActive(true);
    Animate(modalWindow).Move(posShow->Position(), SlideInSeconds).SetEase(Ease::OutBack);
}

void PopupPromo::Hide() {
    // Further clicks during the slide out would start it over or open the link.
    buttonClose->onClick.Clear();
    buttonLink->onClick.Clear();
    KillOwnTweens();
    Animate(modalWindow).Move(posHide->Position(), SlideOutSeconds).SetEase(Ease::Linear).OnComplete([this] {
        SetActive(false);
    });
}

void PopupPromo::OpenLink() {
    QDesktopServices::openUrl(QUrl(App::Config().domain));
    Hide();
}

} // namespace shop
