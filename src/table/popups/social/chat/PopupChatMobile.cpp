/*
 * Runs a table's chat panel. The state of toggleChat decides whether it is open: its handler may
 * first ask for consent, and ShowContinue then slides the panel. Arriving lines go to the list,
 * the unread badge and TopChat, unless the chat is muted. The mute state is held by ChatMute and
 * read again at each opening and closing.
 */
#include "table/popups/social/chat/PopupChatMobile.h"

#include "app/util/Util.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "protocol/tables/Common.h"
#include "table/base/AppLinks.h"
#include "table/base/SharedSettings.h"
#include "table/popups/social/chat/ChatMute.h"
#include "table/popups/social/chat/TopChat.h"

using namespace protocol::literals;

namespace table {

using platform::Settings;

namespace {

constexpr Vec3 ArrowUp{0, 0, -90};
constexpr Vec3 ArrowDown{0, 0, 90};

} // namespace

void PopupChatMobile::OnCreated() {
    if (User::Instance && !User::Instance->IsVip())
        chatInputEmoji->SetFilter(Util::IsPlainCharacter);
    arrowChat->SetEuler(ArrowUp);

    toggleChat->onValueChanged.Set(this, [this](bool isOn) { ShowHideChat(isOn); });
    toggleMute->onValueChanged.Set(this, [this](bool isOn) { MuteChange(isOn); });
    chatInputEmoji->onSubmit.Set(this, [this] { SendChat(); });
    buttonSend->onClick.Set(this, [this] { SendChat(); });
    // Closing goes through the toggle, so that its handler does the work and the switch and the
    // panel agree.
    buttonModal->onClick.Set(this, [this] { toggleChat->SetOn(false); });
}

void PopupChatMobile::ShowHideChat(bool isOn) {
    const auto& askConsent = AppLinks::Get().ShowChatRules;
    if (!isOn || Settings::GetInt(ChatConsentSetting) == 1 || !askConsent)
        return ShowContinue(isOn);
    const auto agreed = [this] {
        Settings::SetInt(ChatConsentSetting, 1);
        ShowContinue(true);
    };
    // Declining turns the toggle off, which runs this method again with false. The last callback
    // opens the chat without storing consent, so the next opening asks again.
    askConsent(Guard(agreed), Guard([this] { toggleChat->SetOn(false); }),
               Guard([this](const QString&, int) { ShowContinue(true); }));
}

void PopupChatMobile::ShowContinue(bool isOn) {
    // The ticker's switch may have changed the state since.
    toggleMute->SetOnSilently(ChatMute::IsMuted());
    muteInfo->SetActive(ChatMute::IsMuted());
    if (ChatMute::IsMuted())
        scrollChat->ClearChat();

    buttonModal->SetActive(isOn);
    if (isOn) {
        // Comes before Focus, since a hidden input takes no keys.
        sheet->SetActive(true);
        badger->SetBadger(0);
        chatInputEmoji->SetText({});
        chatInputEmoji->Focus();
        UpdateTimeChat();
    }
    // Stops a closing slide that is still under way, whose OnComplete would otherwise hide the
    // sheet just reopened.
    slide.Kill();
    slide =
        NewSequence()
            .Join(Animate(panelChat).MoveY((isOn ? posChatOpen : posChatHide)->Position().y(), SlideSeconds))
            .Join(Animate(arrowChat).Rotate(isOn ? ArrowDown : ArrowUp, SlideSeconds));
    // Hidden, the input no longer takes the keys.
    slide.OnComplete([this, isOn] { sheet->SetActive(isOn); });
}

void PopupChatMobile::AddChat(const QString& username, const QString& message) {
    if (ChatMute::IsMuted())
        return;
    scrollChat->AddChat(username, message);
    NoteArrival();
    if (TopChat::Instance)
        TopChat::Instance->AddChat(username, message);
}

void PopupChatMobile::AddAdminChat(const QString& message, const QString& username) {
    adminChat->Show(message, username);
    NoteArrival();
}

void PopupChatMobile::NoteArrival() {
    // With 2 unread, a new line makes it 3 while the panel is closed; while it is open the count
    // is held at 0.
    badger->SetBadger(toggleChat->IsOn() ? 0 : badger->Count() + 1);
    if (toggleChat->IsOn())
        UpdateTimeChat();
}

void PopupChatMobile::UpdateTimeChat() {
    scrollChat->UpdateTimeChat();
    adminChat->UpdateTime();
}

void PopupChatMobile::SendChat() {
    const QString text = chatInputEmoji->Text();
    if (text.isEmpty())
        return;
    // Sending ends the mute, as AddChat would otherwise drop the player's own line when the room
    // sends it back.
    toggleMute->SetOn(false);
    if (!User::Instance && platform::Device::IsEditor())
        AddChat("editor", text);
    else
        PIO::Send<protocol::common::Say>("text"_f = text);
    chatInputEmoji->SetText({});
}

void PopupChatMobile::MuteChange(bool isOn) {
    // When muting is refused the lines stay; otherwise they are cleared, on unmuting as well.
    if (!ChatMute::Follow(*toggleMute))
        return;
    scrollChat->ClearChat();
    muteInfo->SetActive(ChatMute::IsMuted());
    // The strip has its own switch for the same setting, which has to follow this one.
    if (TopChat::Instance)
        TopChat::Instance->SetMuteState(isOn);
}

} // namespace table
