#pragma once

// The shop's window: its three tabs, the overlay that shows a transaction under way, and the hand-over of a
// confirmed product to the right way of paying.

#include "shop/payments/CodaPayment.h"
#include "shop/payments/FacebookPayment.h"
#include "shop/purchases/HistoryPage.h"
#include "shop/purchases/PurchasedPage.h"
#include "shop/store/MerchantPage.h"

namespace shop {

class PopupShop : public Popup, public Single<PopupShop>, private ShopWindow {
public:
    static constexpr auto Template = "shop/store/PopupShop.qml";

    explicit PopupShop(Node& node) : Popup(node, {.closesOnBackdrop = true}) {}

    // Opens on that section of the catalogue. An open shop only scrolls to it.
    void ShowShop(EnumMerchant merchant, EnumItemType itemType, const OnCallback& showStart = {},
                  OnCallback showComplete = {});
    // Opens on the Purchased tab, or switches an open shop to it.
    void ShowInventory(const InventoryReload& instructions = {}, const OnCallback& showStart = {},
                       OnCallback showComplete = {});

private:
    void OnCreated() override;
    void OnCloseClicked() override;
    void OnClosed() override;

    void OpenOn(Toggle& tab, EnumItemType itemType, const OnCallback& showStart, OnCallback showComplete);
    Routine FirstDrawing(EnumItemType itemType);
    void OnTopTabChanged();
    void Buy(EnumShopChannel channel, const ShopItemData& item);
    void LoadInventory();
    void RefreshInventory();

    void SetLoading(bool active, const QString& progress = {}, const QString& title = {}) override;
    bool IsLoading() const override { return buyProgress->ActiveSelf(); }
    void ErrorDialog(const QString& message, OnCallback onRetry) override;
    void OKDialog(const QString& message) override;
    void Close() override { Hide(); }
    void UpdateListInventories() override;
    void HideContent() override;
    void GetRewards(EnumShopChannel channel, const QString& purchaseDate, const RewardData& reward) override;
    void OnCheckoutEnded(const QString& txnId) override;
    void OnVaultPaid() override;

    Ref<CustomToggleGroup> toggleGroupTop = Bind("toggleGroupTop");
    Ref<Toggle> tabMerchant = Bind("tabMerchant");
    Ref<Toggle> tabPurchased = Bind("tabPurchased");
    Ref<Toggle> tabHistory = Bind("tabHistory");
    Ref<MerchantPage> contentMerchant = Bind("contentMerchant");
    Ref<PurchasedPage> contentPurchased = Bind("contentPurchased");
    Ref<HistoryPage> contentHistory = Bind("contentHistory");
    Ref<LoadingProgress> catalogueProgress = Bind("catalogueProgress");
    Ref<Button> buttonSupport = Bind("buttonSupport");
    Ref<Node> buyProgress = Bind("buyProgress");
    Ref<Label> progressTitle = Bind("progressTitle");
    Ref<Label> progressText = Bind("progressText");

    Ref<CodaPayment> coda;
    Ref<FacebookPayment> facebook;
    InventoryReload reload;
    // Drops the answers that only matter while the window is open.
    core::CallbackScope opening;
    // False from opening until the catalogue has loaded.
    bool drawn = false;
};

} // namespace shop
