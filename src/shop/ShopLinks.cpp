#include "shop/ShopLinks.h"

#include "shop/notices/PopupNetwork.h"
#include "shop/notices/PopupUGC.h"
#include "table/base/AppLinks.h"

namespace shop {

void FillLinks() {
    table::AppLinks& links = table::AppLinks::Get();
    links.ShowChatRules = [](OnCallback onAgree, OnCallback onDisagree, OnFailed onFailed) {
        PopupManager::Get<PopupUGC>().Show(std::move(onAgree), std::move(onDisagree), std::move(onFailed));
    };
    links.ShowNetwork = [] { PopupManager::Get<PopupNetwork>().Show(); };
}

} // namespace shop
