#include "shop/ShopLinks.h"

#include "shop/notices/PopupNetwork.h"
#include "shop/notices/PopupUGC.h"
#include "table/base/AppLinks.h"

namespace shop {

void FillLinks() {
    table::AppLinks& links = table::AppLinks::Get();
    links.ShowChatRules = [](OnCallback onAgree, OnCallback onDisagree, OnFailed onFailed) {
        PopupUGC* popup = &PopupManager::Get<PopupUGC>();
        popup->Show(std::move(onAgree), std::move(onDisagree),
                    [popup, onFailed](const QString& reason, int code) {
                        popup->Hide(false);
                        Call(onFailed, reason, code);
                    });
    };
    links.ShowNetwork = [] { PopupManager::Get<PopupNetwork>().Show(); };
}

} // namespace shop
