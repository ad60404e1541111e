/*
 * Lists the inbox as one pooled row per message, filled when the popup opens and given back to the
 * pool once it has closed.
 */
#pragma once

// The inbox. Closing it marks every message that it listed as read.

#include "app/model/MessageData.h"
#include "app/ui/widgets/LinkText.h"
#include "lobby/Lobby.h"

namespace lobby {

class MessageItem : public Component {
public:
    static constexpr auto Template = "lobby/popups/MessageItem.qml";
    using Component::Component;

    void SetValue(const MessageData& data, bool isNew);

private:
    Ref<Label> senderText = Bind("senderText");
    Ref<Label> createdText = Bind("createdText");
    Ref<Label> messageText = Bind("messageText");
    Ref<LinkText> linkText = Bind("linkText");
    Ref<Node> newText = Bind("newText");
};

class PopupMessage : public Popup, public Single<PopupMessage> {
public:
    static constexpr auto Template = "lobby/popups/PopupMessage.qml";
    using Popup::Popup;

    void Show();

private:
    void OnClosing() override;
    void OnClosed() override;

    Ref<ScrollView> scrollRect = Bind("scrollRect");
    Pool<MessageItem> messageItems{node, "messageItem_", "message item"};
    // The inbox's last message id as it stood when Show filled the list; OnClosing raises the read
    // mark to it, so a message with a higher id that arrives while the popup is open still counts
    // as new.
    int newestListed = 0;
};

} // namespace lobby
