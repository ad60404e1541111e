#include "lobby/popups/PopupMessage.h"

#include "backend/Inbox.h"
#include "lobby/profile/ProfileBar.h"

namespace lobby {

void MessageItem::SetValue(const MessageData& data, bool isNew) {
    senderText->SetText(data.sender.isEmpty() ? QString()
                                              : QString::asprintf("%02d ", data.id) + data.sender);
    createdText->SetText(data.created);
    messageText->SetText(data.text);
    linkText->SetText(data.link);
    linkText->SetActive(!data.link.isEmpty());
    newText->SetActive(isNew);
}

void PopupMessage::Show() {
    if (IsShowing())
        return;
    Open();
    const backend::Inbox& inbox = PIO::Messages();
    for (const MessageData& message : inbox.messages) {
        MessageItem& row = messageItems.GetPooledItem(scrollRect->content);
        row.SetActive(true);
        row.SetValue(message, message.id > inbox.LastMessageRead());
    }
    newestListed = inbox.GetLastMessageId();
    scrollRect->ScrollToTop();
}

void PopupMessage::OnClosing() {
    backend::Inbox& inbox = PIO::Messages();
    // Never lowered: an inbox that failed to load lists nothing, and taking its highest id, 0, as the mark
    // would show every message read before as new again.
    inbox.SetLastMessageRead(std::max(inbox.LastMessageRead(), newestListed));
    if (ProfileBar::Instance)
        ProfileBar::Instance->RefreshBadger(ProfileBar::Badge::Message);
}

void PopupMessage::OnClosed() {
    messageItems.ResetAll();
}

} // namespace lobby
