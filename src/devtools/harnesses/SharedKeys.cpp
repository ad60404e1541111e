#include "devtools/harnesses/SharedKeys.h"

#include "app/util/DateUtil.h"
#include "app/util/Util.h"
#include "table/popups/social/chat/PopupChatMobile.h"

namespace devtools {

namespace {
constexpr int EventSeconds = 3600;
constexpr int OnlineRows = 7;
} // namespace

void ShowDoubleExp(games::TableController& table) {
    table.ShowEvent("DOUBLE EXP",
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
    if (chat->HasUser(tableId))
        chat->RemoveUser(tableId);
    else
        chat->AddUser(tableId, "username" + QString::number(tableId), -1, {});
}

} // namespace devtools
