/*
 * Builds one button for each emoji, sends the clicked one through the table's SeatActions and
 * closes. The time of the last send decides whether the grid starts locked at the next opening.
 */
#include "table/popups/PopupEmoji.h"

#include "core/Clock.h"

namespace table {

namespace {
constexpr double CooldownSeconds = 3;
}

void PopupEmoji::OnCreated() {
    for (const EnumEmoji emoji : EnumValues<EnumEmoji>()) {
        Button& button = Instantiate<Button>(grid, "table/popups/EmojiButton.qml");
        button.node.SetName(EnumName(emoji));
        button.SetProperty("source", "gif/" + EnumName(emoji) + ".gif");
        button.onClick.Set(this, [this, &button, emoji] { ButtonClicked(button, emoji); });
    }
    buttonModal->onClick.Set(this, [this] { Hide(); });
    SetActive(false);
}

void PopupEmoji::Show(OnCallback onHide) {
    if (IsActive())
        return;
    hideCallback = std::move(onHide);
    node.SetAsLastSibling();
    SetActive(true);

    // Before the first send there is no rest. A send at 10 s and an opening at 12 s give 2, which
    // is under 3, so the grid starts locked.
    const bool resting = lastEmojiSend && core::Clock::Current().Now() - *lastEmojiSend < CooldownSeconds;
    grid->SetInteractable(!resting);
    if (resting)
        After(CooldownSeconds, [this] { grid->SetInteractable(true); });
}

void PopupEmoji::ButtonClicked(Button& button, EnumEmoji emoji) {
    TableHost::Get<SeatActions>().SendEmoji(emoji);
    lastEmojiSend = core::Clock::Current().Now();
    button.node.SetAsFirstSibling();
    Hide();
}

void PopupEmoji::Hide() {
    if (!IsActive())
        return;
    SetActive(false);
    // The member is emptied before the call, so each callback runs once and may set a new one
    // through Show.
    Call(std::exchange(hideCallback, {}));
}

} // namespace table
