/*
 * Shows a single admin message with its sender and age; a new one overwrites the last, and the
 * close button hides it until the next Show.
 */
#pragma once

// The one admin message that is pinned above a chat's lines.

#include "table/popups/social/Social.h"

namespace table {

class AdminChat : public Component {
public:
    using Component::Component;

    void Show(const QString& text, const QString& sender) {
        chatTime = core::UtcNow();
        message->SetText(text);
        username->SetText(sender);
        UpdateTime();
        SetActive(true);
    }
    // The label holds fixed text, so this must be called again for the age to stay current.
    void UpdateTime() { timer->SetText(DateUtil::GetPrettyDate(chatTime)); }

private:
    void OnCreated() override {
        btnClose->onClick.Set(this, [this] { SetActive(false); });
        SetActive(false);
    }

    Ref<Label> message = Bind("message");
    Ref<Label> username = Bind("username");
    Ref<Label> timer = Bind("timer");
    Ref<Button> btnClose = Bind("btnClose");
    // Gives UpdateTime a date to work with before the first Show.
    QDateTime chatTime = DateUtil::MinDate();
};

} // namespace table
