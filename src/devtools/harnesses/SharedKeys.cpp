/*
 * Acts out the small table effects that several harnesses bind to keys, through the objects they
 * are handed or, for the chat, through its popup's Instance. Nothing is remembered here between
 * calls: the panel's next step goes back to the caller to keep. The chat functions do nothing
 * while there is no popup.
 */
#include "devtools/harnesses/SharedKeys.h"

#include "app/util/DateUtil.h"
#include "app/util/Util.h"
#include "table/popups/social/chat/PopupChatMobile.h"

namespace devtools {

namespace {
constexpr int EventSeconds = 3600;
constexpr int OnlineRows = 7;
constexpr int PanelSteps = 8;
constexpr double ReadyMilliseconds = 10'000;
constexpr int HighestEmojiPlace = 45;
} // namespace

void ShowRandomPlaceEmoji(games::SeatRing& seats) {
    // On a table with nine places a draw of 30 shows nothing, so a press without effect is normal.
    if (const int place = app::Util::RandomInt(1, HighestEmojiPlace); seats.IsPlace(place))
        seats.Place(place).ShowEmoji(false, app::Util::RandomEnum<app::EnumEmoji>());
}

int NextPanelStep(games::BetController& panel, int step) {
    switch (step) {
    case 0: panel.Show({}); break;
    case 1: panel.ShowBet(PanelOffer); break;
    case 2: panel.HideBet(); break;
    case 3: panel.ShowReady({}, ReadyMilliseconds); break;
    case 4: panel.HideReady(); break;
    case 5:
        panel.ResetToggle();
        panel.ShowToggle({.canCheck = true, .canCall = true, .canFold = true, .canAllIn = true});
        break;
    case 6: panel.HideToggle(); break;
    default: panel.Hide(); break;
    }
    // Eight states wrap round: step 7 hides the panel and answers 0.
    return (step + 1) % PanelSteps;
}

void ShowRandomXp(games::SeatRing& seats, std::span<const int> sits) {
    for (const int sit : sits)
        seats.AddValue(sit, app::Util::RandomInt(1, 5), "XP");
}

void ShowRandomPoints(games::SeatRing& seats, std::span<const int> sits) {
    for (const int sit : sits)
        seats.AddValue(sit, app::Util::RandomInt(1, 9999), "PTS");
}

void ShowDoubleExp(games::TableController& table) {
    table.notices->ShowEvent("DOUBLE EXP",
                             core::UtcNow().addSecs(EventSeconds).toString(app::DateUtil::DateTimeFormat));
}

void AddTestChat(int number) {
    if (table::PopupChatMobile* chat = table::PopupChatMobile::Instance)
        chat->AddChat("Username" + QString::number(number),
                      "<sprite=1> test message " + QString::number(number));
}

void ToggleOnlineRow() {
    table::PopupChatMobile* chat = table::PopupChatMobile::Instance;
    if (!chat)
        return;
    const int tableId = app::Util::RandomInt(1, OnlineRows);
    // The drawn id decides between adding and removing, so repeated presses fill and thin the list
    // at random.
    if (chat->HasUser(tableId))
        chat->RemoveUser(tableId);
    else
        chat->AddUser(tableId, "username" + QString::number(tableId), -1, {});
}

} // namespace devtools
