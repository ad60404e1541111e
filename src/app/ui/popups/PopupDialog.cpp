/*
 * Each public variant ends in GenericDialog, which fills in the title, the message and the three
 * buttons and then opens the popup. The formatted variants build their message first and pass it
 * on with an empty key, so that the ready message is the one shown.
 */
#include "app/ui/popups/PopupDialog.h"

namespace app {

namespace {

QString Formatted(const QString& key, const QStringList& arguments) {
    return FormatList(SingletonLanguange::Get(key), arguments);
}

} // namespace

void PopupDialog::OKDialog(const QString& key, const QString& ttl, const QString& msg, OnCallback onOK) {
    GenericDialog(key, ttl, msg, {}, {"OK", std::move(onOK)}, {});
}

void PopupDialog::OKFormat(const QString& key, const QStringList& arguments, const QString& ttl,
                           OnCallback onOK) {
    OKDialog({}, ttl, Formatted(key, arguments), std::move(onOK));
}

void PopupDialog::OKCancel(const QString& key, const QString& ttl, const QString& msg, OnCallback onOK,
                           OnCallback onCancel) {
    // Cancel takes the left button and OK the right. The empty middle choice has a null label, so
    // that button stays out.
    GenericDialog(key, ttl, msg, {"Cancel", std::move(onCancel)}, {}, {"OK", std::move(onOK)});
}

void PopupDialog::OKCancelFormat(const QString& key, const QStringList& arguments, const QString& ttl,
                                 OnCallback onOK, OnCallback onCancel) {
    OKCancel({}, ttl, Formatted(key, arguments), std::move(onOK), std::move(onCancel));
}

void PopupDialog::GenericFormat(const QString& key, const QStringList& arguments, const QString& ttl,
                                Choice left, Choice middle, Choice right) {
    GenericDialog({}, ttl, Formatted(key, arguments), std::move(left), std::move(middle), std::move(right));
}

void PopupDialog::GenericDialog(const QString& key, const QString& ttl, const QString& msg, Choice left,
                                Choice middle, Choice right) {
    title->SetText(ttl);
    message->SetText(KeyOrText(key, msg));
    Offer(buttonLeft, std::move(left));
    Offer(buttonMiddle, std::move(middle));
    Offer(buttonRight, std::move(right));
    Open();
}

void PopupDialog::Offer(Button* button, Choice choice) {
    // Only a null label leaves the button out: a choice written as {} has one, while an empty but
    // non-null string would still show a button without text.
    button->SetActive(!choice.label.isNull());
    button->SetText(choice.label);
    // The click handler owns the action and passes it to Hide, so closing comes with every choice,
    // even one without a callback.
    OnClick(button, [this, action = std::move(choice.action)] { Hide(action); });
}

} // namespace app
