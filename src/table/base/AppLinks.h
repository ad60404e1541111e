#pragma once

// The calls that go up from the in-table popups into the shop, the lobby and the developer tools. Each of
// those folders fills its own entries when the program is wired; an entry left empty does nothing:
//
//     core::Call(AppLinks::Get().ShowSupport, EnumSupportType::general, QString());

#include "app/model/Enums.h"
#include "app/util/Generic.h"

#include <QDateTime>

namespace table {

struct AppLinks {
    static AppLinks& Get() {
        static AppLinks links;
        return links;
    }

    // The shop.
    std::function<void(app::EnumMerchant, app::EnumItemType)> ShowShop;
    std::function<void(app::EnumSupportType, const QString& reportedId)> ShowSupport;
    std::function<void(app::OnCallback onAgree, app::OnCallback onDisagree, app::OnFailed)> ShowChatRules;
    app::OnCallback ShowNetwork;

    // The lobby. Those of the profile bar do nothing away from the menu.
    app::OnCallback LogoutPlayer;
    std::function<void(bool waOnly, const QString& url, const QString& subject, const QString& description)>
        ShareInvite;
    // Index 0 is the account's own picture.
    std::function<void(int currentIndex, std::function<void(int index)> onChangeAvatar)> SelectAvatar;
    app::OnCallback RefreshProfileName;
    app::OnCallback RefreshProfileImage;
    // The profile bar's VIP countdown is stopped while VIP cards fly, and then runs on to the new end.
    app::OnCallback StopVipCountDown;
    std::function<void(const QDateTime& end)> StartVipCountDown;

    // The developer tools. An admin's seat menu offers suspending only while this is filled.
    std::function<void(const QString& title, const QString& suspectId)> ShowSuspend;
};

} // namespace table
