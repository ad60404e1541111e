/*
 * Fills the entries of table::AppLinks with calls that open the shop's popups. Each popup is
 * fetched when its link is called, not when the links are filled.
 */
#include "shop/ShopLinks.h"

#include "shop/notices/PopupNetwork.h"
#include "shop/notices/PopupUGC.h"
#include "shop/store/PopupShop.h"
#include "shop/support/PopupSupport.h"
#include "table/base/AppLinks.h"

namespace shop {

void FillLinks() {
    table::AppLinks& links = table::AppLinks::Get();
    links.ShowShop = [](EnumMerchant merchant, EnumItemType itemType) {
        PopupManager::Get<PopupShop>().ShowShop(merchant, itemType);
    };
    links.ShowSupport = [](EnumSupportType type, const QString& reportedId) {
        PopupManager::Get<PopupSupport>().Show(type, reportedId);
    };
    links.ShowChatRules = [](OnCallback onAgree, OnCallback onDisagree, OnFailed onFailed) {
        PopupUGC* popup = &PopupManager::Get<PopupUGC>();
        popup->Show(std::move(onAgree), std::move(onDisagree),
                    [popup, onFailed](const QString& reason, int code) {
                        // Hidden before the caller hears of the failure. The plain pointer relies
                        // on the popup still existing by then.
                        popup->Hide(false);
                        Call(onFailed, reason, code);
                    });
    };
    links.ShowNetwork = [] { PopupManager::Get<PopupNetwork>().Show(); };
}

} // namespace shop
