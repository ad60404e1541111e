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
    emptyNote->SetActive(inbox.messages.empty());
    scrollRect->ScrollToTop();
}

void PopupMessage::OnClosed() {
    backend::Inbox& inbox = PIO::Messages();
    inbox.SetLastMessageRead(std::max(inbox.LastMessageRead(), newestListed));
    if (ProfileBar::Instance)
        ProfileBar::Instance->RefreshBadger(ProfileBar::Badge::Message);
    messageItems.ResetAll();
}

} // namespace lobby
