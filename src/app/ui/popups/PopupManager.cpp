/*
 * Popups and notices live on two canvases under the scene's root, each made on first use and given
 * its own sorting order.
 */
#include "app/ui/popups/PopupManager.h"

namespace app::PopupManager {

namespace {

Ref<Canvas> popups;
Ref<Canvas> notices;

// An empty reference is the only sign that a canvas has to be made.
Canvas& Ensure(Ref<Canvas>& canvas, int order) {
    if (!canvas) {
        canvas = SceneManager().Root().AddChild<Canvas>();
        canvas->SetSortingLayer(EnumOrderLayer::Default);
        canvas->SetSortingOrder(order);
    }
    return *canvas;
}

template <class T>
T& Notice() {
    return T::Instance ? *T::Instance : Instantiate<T>(Ensure(notices, NoticeOrder));
}

} // namespace

Canvas& Layer() {
    return Ensure(popups, PopupOrder);
}

PopupDialog& EPopupDialog() {
    return Notice<PopupDialog>();
}

PopupToast& EPopupToast() {
    return Notice<PopupToast>();
}

Popup* Frontmost() {
    Popup* front = nullptr;
    // Notices come last and later finds overwrite earlier ones, so a showing dialog wins over any
    // popup. A toast is not a Popup and is never returned.
    for (const Canvas* canvas : {popups.Get(), notices.Get()})
        for (const Node* child : canvas ? canvas->Children() : std::vector<Node*>())
            if (Popup* popup = child->Get<Popup>(); popup && popup->IsShowing())
                front = popup;
    return front;
}

} // namespace app::PopupManager
