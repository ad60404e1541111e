/*
 * Shows the latest chat line for 20 seconds and then blanks it. Whether the strip is visible is a
 * stored setting, applied on creation and written by ShowHideChat. The mute state is shared with
 * the chat panel through ChatMute, and a change of it also clears the line.
 */
#include "table/popups/social/chat/TopChat.h"

#include "platform/device/Settings.h"
#include "table/base/SharedSettings.h"
#include "table/popups/PopupSetting.h"
#include "table/popups/social/chat/ChatMute.h"

namespace table {

using platform::Settings;

namespace {

constexpr double LineSeconds = 20;

} // namespace

void TopChat::OnCreated() {
    btnClose->onClick.Set(this, [this] { ShowHideChat(false); });
    toggleMute->onValueChanged.Set(this, [this](bool isOn) {
        if (ChatMute::Follow(*toggleMute))
            SetMuteState(isOn);
    });
    ShowHideChat(PIO::isMobile && Settings::GetInt(TopChatOffSetting) == 0, true);
}

void TopChat::ShowHideChat(bool visible, bool init) {
    if (visible && !PIO::isMobile)
        return;
    Settings::SetInt(TopChatOffSetting, visible ? 0 : 1);
    SetMuteState(ChatMute::IsMuted());
    SetActive(visible);
    // On creation the player has closed nothing, so init holds the toast back.
    if (!visible && !init && !PopupManager::IsShowing<PopupSetting>())
        Toast("Alert030");
}

void TopChat::SetMuteState(bool muted) {
    SetLine({}, {});
    toggleMute->SetOnSilently(muted);
    muteInfo->SetActive(ChatMute::IsMuted());
}

void TopChat::AddChat(const QString& username, const QString& message) {
    // The chat panel passes its lines on even when the strip is hidden, so they are dropped here.
    if (!IsActive() || ChatMute::IsMuted())
        return;
    SetLine(username, message);
    // Must come after SetLine, which stops all routines: that ends the previous line's timer, and
    // would end this one too.
    After(LineSeconds, [this] { SetLine({}, {}); });
}

void TopChat::SetLine(const QString& username, const QString& message) {
    StopAllRoutines();
    usernameText->SetText(username);
    messageText->SetText(message);
}

} // namespace table
