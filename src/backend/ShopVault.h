#pragma once

// The shop's products, and what the player has paid for but not yet claimed. Claims go through RewardRoom.

#include "app/model/ShopItemData.h"
#include "app/util/Generic.h"
#include "backend/Coda.h"
#include "platform/net/GameService.h"

namespace backend {

class ShopVault {
public:
    // Loads once a run.
    void LoadShopItems(app::OnCallback onSuccess, app::OnFailed onFailed);
    // Null when there is no such product.
    const app::ShopItemData* GetShopItemData(const QString& itemKey) const;

    // Hands the store's proof of a purchase to the service. A refusal's reason is its error code's name.
    void PayVaultBuyGoogle(const QString& pData, const QString& pSignature, app::OnCallback onSuccess,
                           app::OnFailed onFailed);

    // Refills the web checkout's orders (from the path `url`) and the Facebook payments side by side, and
    // answers once when both have ended. Only the web part can fail.
    void LoadInventory(const QString& url, const QString& userId, bool loadCoda, bool loadPayVault,
                       app::OnCallback onSuccess, app::OnFailed onFailed);
    void RemoveCodaInventory(const QString& itemId);
    void ClearInventory();

    // By base price, lowest first.
    std::vector<app::ShopItemData> shopItemDatas;
    std::vector<Coda> codaInventories;
    std::vector<platform::VaultItem> payVaultInventories;

private:
    void LoadCodaOrders(const QString& url, const QString& userId,
                        std::function<void(bool succeeded)> onEnded);
    void LoadVaultItems(app::OnCallback onEnded);

    bool itemShopLoaded = false;
};

} // namespace backend
