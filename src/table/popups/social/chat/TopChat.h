#pragma once

// The strip at the top of a table that shows the latest chat line for a while. Web builds have none.

#include "table/popups/social/Social.h"

namespace table {

class TopChat : public Component, public Single<TopChat> {
public:
    static constexpr auto Template = "table/popups/social/chat/TopChat.qml";
    using Component::Component;

    void AddChat(const QString& username, const QString& message);
    // The choice is stored for the next table.
    void ShowHideChat(bool visible, bool init = false);
    // Clears the line and shows the state, without storing it.
    void SetMuteState(bool muted);

private:
    void OnCreated() override;
    void SetLine(const QString& username, const QString& message);

    Ref<Toggle> toggleMute = Bind("toggleMute");
    Ref<Label> usernameText = Bind("usernameText");
    Ref<Label> messageText = Bind("messageText");
    Ref<Button> btnClose = Bind("btnClose");
    Ref<Node> muteInfo = Bind("muteInfo");
};

} // namespace table
