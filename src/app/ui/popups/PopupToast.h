#pragma once

// A short message that fades away by itself. A new toast replaces the one on screen.

#include "app/ui/Ui.h"

namespace app {

// Where the middle of a toast rests, in stage pixels from the left and from the top.
struct ToastBand {
    double x = 640;
    double y = 190;
};

class PopupToast : public Component, public Single<PopupToast> {
public:
    static constexpr auto Template = "app/ui/popups/PopupToast.qml";
    using Component::Component;

    // The text of `key` when there is one, and otherwise `msg`.
    void Show(const QString& key, const QString& msg = {}, double secToHide = 3);
    void ShowFormatted(const QString& key, const QStringList& formatedText, double secToHide = 3);
    void ShowAdminMessage(const QString& msg, double secToHide);

    // A table whose pot, tiles or names lie at the usual place names a free one while it is open; the
    // administrator's bubble keeps its own.
    using Band = ToastBand;
    static constexpr Band Usual{};
    static void RestAt(const Band& band) { resting = band; }

private:
    void OnCreated() override { SetActive(false); }
    void ShowThenHide(const QString& msg, double secToHide, bool isAdmin);

    Ref<Label> toastMessage = Bind("toastMessage");
    static inline Band resting = Usual;
};

} // namespace app
