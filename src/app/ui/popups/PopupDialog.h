#pragma once

// The app's message box: a title, a message and up to three buttons. It always takes new content, and runs
// a button's callback after it has closed. A text key wins over a ready message; texts are shown literally.

#include "app/ui/popups/Popup.h"

namespace app {

class PopupDialog : public Popup, public Single<PopupDialog> {
public:
    static constexpr auto Template = "app/ui/popups/PopupDialog.qml";

    // A button, which is left out when its label is a null string.
    struct Choice {
        QString label;
        OnCallback action;
    };

    explicit PopupDialog(Node& node) : Popup(node, {.liveWhileOpening = true}) {}

    void OKDialog(const QString& key, const QString& ttl, const QString& msg = {}, OnCallback onOK = {});
    void OKFormat(const QString& key, const QStringList& arguments, const QString& ttl, OnCallback onOK = {});
    void OKCancel(const QString& key, const QString& ttl, const QString& msg, OnCallback onOK,
                  OnCallback onCancel = {});
    void OKCancelFormat(const QString& key, const QStringList& arguments, const QString& ttl, OnCallback onOK,
                        OnCallback onCancel = {});
    void GenericDialog(const QString& key, const QString& ttl, const QString& msg, Choice left, Choice middle,
                       Choice right);
    void GenericFormat(const QString& key, const QStringList& arguments, const QString& ttl, Choice left,
                       Choice middle, Choice right);

private:
    void Offer(Button* button, Choice choice);

    Ref<Label> title = Bind("title");
    Ref<Label> message = Bind("message");
    Ref<Button> buttonLeft = Bind("buttonLeft");
    Ref<Button> buttonMiddle = Bind("buttonMiddle");
    Ref<Button> buttonRight = Bind("buttonRight");
};

} // namespace app
