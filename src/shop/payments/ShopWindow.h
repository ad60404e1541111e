#pragma once

// What the ways of paying need of the shop's window.

#include "app/model/Enums.h"
#include "app/model/RewardData.h"
#include "app/util/Generic.h"

namespace shop {

// What the Purchased tab does at its next showing.
struct InventoryReload {
    bool loadRefresh = false;
    bool loadCoda = false;
    bool loadPayVault = false;
    // The checkout to claim as soon as a reload lists it.
    QString lastTxnId;
};

class ShopWindow {
public:
    virtual ~ShopWindow() = default;

    // An empty text leaves its label as it was.
    virtual void SetLoading(bool active, const QString& progress = {}, const QString& title = {}) = 0;
    virtual bool IsLoading() const = 0;
    // Both end the loading. The first offers "Exit" and "Retry".
    virtual void ErrorDialog(const QString& message, app::OnCallback onRetry) = 0;
    virtual void OKDialog(const QString& message) = 0;
    virtual void Close() = 0;

    // Redraws the unclaimed purchases, with their buttons usable.
    virtual void UpdateListInventories() = 0;
    // Hides the pages while a checkout opens.
    virtual void HideContent() = 0;
    // The common end of a claim. Once the reward has been seen, the channel's list of unclaimed purchases is
    // emptied until the next reload.
    virtual void GetRewards(app::EnumShopChannel channel, const QString& purchaseDate,
                            const app::RewardData& reward) = 0;
    // The checkout page has closed, paid or not.
    virtual void OnCheckoutEnded(const QString& txnId) = 0;
    // A payment has put an item into the vault.
    virtual void OnVaultPaid() = 0;
};

} // namespace shop
