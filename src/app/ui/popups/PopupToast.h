#pragma once

// A short message that fades away by itself. A new toast replaces the one on screen.

#include "app/ui/Ui.h"

namespace app {

class PopupToast : public Component, public Single<PopupToast> {
public:
    static constexpr auto Template = "app/ui/popups/PopupToast.qml";
    using Component::Component;

    // The text of `key` when there is one, and otherwise `msg`.
    void Show(const QString& key, const QString& msg = {}, double secToHide = 3);
    void ShowFormatted(const QString& key, const QStringList& formatedText, double secToHide = 3);
    void ShowAdminMessage(const QString& msg, double secToHide);

    // Where the middle of the normal bubble rests, in stage pixels from the top. A table whose pot, tiles or
    // names lie at the usual height names a free one while it is open; the administrator's bubble keeps its
    // own.
    static constexpr double UsualHeight = 190;
    static void RestAt(double y) { restingHeight = y; }

private:
    void OnCreated() override { SetActive(false); }
    void ShowThenHide(const QString& msg, double secToHide, bool isAdmin);

    Ref<Label> toastMessage = Bind("toastMessage");
    static inline double restingHeight = UsualHeight;
};

} // namespace app
