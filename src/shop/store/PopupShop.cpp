/*
 * Runs the shop window: its three tabs, the loading of the inventory and the handing of a purchase
 * to the code for its channel. OpenOn opens the window with its pages hidden until FirstDrawing
 * sees the catalogue loaded; from then on OnTopTabChanged shows and fills the page of the tab that
 * is on. The reload instructions decide whether LoadInventory asks the backend or only redraws, so
 * they are set before that page is filled. GetRewards ends a claim by redrawing the list and
 * opening the reward window.
 */
#include "shop/store/PopupShop.h"

#include "backend/PIO.h"
#include "backend/ShopVault.h"
#include "shop/MenuLinks.h"
#include "shop/Posts.h"
#include "shop/billing/SingletonBilling.h"
#include "shop/rewards/PopupReward.h"
#include "shop/support/PopupSupport.h"

namespace shop {

using backend::PIO;

namespace {
// Gives the provider time to tell the web service of a payment.
constexpr double ReloadDelay = 2;
} // namespace

void PopupShop::OnCreated() {
    ShopWindow& window = *this;
    coda = node.Add<CodaPayment>(window);
    facebook = node.Add<FacebookPayment>(window);

    toggleGroupTop->Init();
    toggleGroupTop->OnChange.Set(this, [this](Toggle&) { OnTopTabChanged(); });
    contentMerchant->onBuy.Set(this, std::bind_front(&PopupShop::Buy, this));
    contentPurchased->onClaimCoda.Set(coda, std::bind_front(&CodaPayment::CodaItemConsume, coda.Get()));
    contentPurchased->onClaimVaultItem.Set(
        facebook, std::bind_front(&FacebookPayment::PayVaultItemConsume, facebook.Get()));
    OnClick(contentPurchased->buttonRefresh, [this] {
        // Without these flags LoadInventory would only redraw what is already held.
        reload.loadRefresh = reload.loadCoda = reload.loadPayVault = true;
        LoadInventory();
    });
    OnClick(contentPurchased->buttonHistory, [this] { tabHistory->SetOn(true); });
    OnClick(buttonSupport, [this] {
        Hide(false, [] { PopupManager::Get<PopupSupport>().Show(EnumSupportType::purchase); });
    });
    // Redraws a catalogue that is on show; a hidden one is built when its tab is next shown.
    SingletonBilling::Get().onProductsReady.Add(this, [this] {
        if (contentMerchant->IsActive())
            contentMerchant->InitItems();
    });
}

// If the window is open already, neither callback runs and the player stays on the current tab.
void PopupShop::ShowShop(EnumMerchant, EnumItemType itemType, const OnCallback& showStart,
                         OnCallback showComplete) {
    if (!IsShowing())
        OpenOn(*tabMerchant, itemType, showStart, std::move(showComplete));
    else if (contentMerchant->IsActive() && itemType != EnumItemType::None)
        contentMerchant->SnapTo(itemType);
}

void PopupShop::ShowInventory(const InventoryReload& instructions, const OnCallback& showStart,
                              OnCallback showComplete) {
    // Stored before the tab is turned on, because that change can start LoadInventory at once.
    reload = instructions;
    if (IsShowing())
        tabPurchased->SetOn(true);
    else
        OpenOn(*tabPurchased, EnumItemType::None, showStart, std::move(showComplete));
}

void PopupShop::OpenOn(Toggle& tab, EnumItemType itemType, const OnCallback& showStart,
                       OnCallback showComplete) {
    // While this is false, OnTopTabChanged only hides the pages, so the tab changes below fill
    // nothing before the catalogue has loaded.
    drawn = false;
    tab.SetOn(true);
    OnTopTabChanged();
    contentMerchant->ValidateMerchant();
    contentHistory->Invalidate();
    SetLoading(false);
    Open(std::move(showComplete));
    Call(showStart);
    Start(FirstDrawing(itemType));
}

Routine PopupShop::FirstDrawing(EnumItemType itemType) {
    catalogueProgress->Show();
    // Looks once a frame, and does not wait at all if the catalogue is there already.
    while (!PIO::ShopItemLoaded)
        co_await NextFrame();
    catalogueProgress->Hide();
    drawn = true;
    // The same call as in OpenOn now shows and fills the page. The tab is read again, as the
    // player may have changed it during the wait.
    OnTopTabChanged();
    if (tabMerchant->IsOn())
        contentMerchant->SnapTo(itemType);
}

void PopupShop::OnTopTabChanged() {
    contentMerchant->SetActive(drawn && tabMerchant->IsOn());
    contentPurchased->SetActive(drawn && tabPurchased->IsOn());
    contentHistory->SetActive(drawn && tabHistory->IsOn());
    if (!drawn)
        return;
    if (tabMerchant->IsOn())
        contentMerchant->InitItems();
    else if (tabPurchased->IsOn())
        LoadInventory();
    else
        contentHistory->LoadHistory();
}

void PopupShop::OnCloseClicked() {
    if (IsLoading())
        PopupManager::EPopupDialog().OKCancel({}, "Confirmation",
                                              "Transaction in progress, are you sure to cancel?",
                                              Guard([this] { Hide(); }));
    else
        Hide();
}

void PopupShop::OnClosed() {
    drawn = false;
    // Drops the callbacks of an inventory load still under way, so a late answer does not reach a
    // closed window.
    opening.DropAll();
    coda->Abandon();
    facebook->Abandon();
    SetLoading(false);
}

void PopupShop::Buy(EnumShopChannel channel, const ShopItemData& item) {
    // A purchase may change the history, so the page is invalidated before any channel starts one.
    contentHistory->Invalidate();
    if (channel == EnumShopChannel::GPY)
        SingletonBilling::Get().PurchaseProduct(item);
    else if (channel == EnumShopChannel::FBC)
        facebook->BuyFacebook(item);
    else
        coda->CodaCheckout(channel, item);
}

void PopupShop::LoadInventory() {
    // A plain visit to the tab redraws the lists already held. Without a user there is no
    // connectId to ask with, so that case ends in a redraw too.
    if (!reload.loadRefresh || !User::Instance)
        return UpdateListInventories();
    contentPurchased->Clear();
    SetLoading(true, "a moment please ...", "Loading inventory");
    After(ReloadDelay, [this] { RefreshInventory(); });
}

void PopupShop::RefreshInventory() {
    const auto onLoaded = [this] {
        // If the last transaction is taken up for claiming, the list is not redrawn here and the
        // flags stay set.
        if (!coda->TryConsumeItem(reload.lastTxnId))
            UpdateListInventories();
    };
    // This path skips UpdateListInventories, which clears the flags, so Retry asks the backend
    // again with the same ones.
    const auto onFailed = [this](const QString& reason, int) {
        ErrorDialog("Unable to load inventories, " + reason, Guard([this] { LoadInventory(); }));
    };
    PIO::Vault().LoadInventory(InventoryPath(), User::Instance->connectId, reload.loadCoda,
                               reload.loadPayVault, opening.Guard(onLoaded), opening.Guard(onFailed));
}

void PopupShop::UpdateListInventories() {
    SetLoading(false);
    contentPurchased->Redraw();
    // Drops the load flags but keeps the transaction id, so the next visit to the tab only
    // redraws.
    reload = {.lastTxnId = reload.lastTxnId};
    Call(MenuLinks::Get().RefreshInventoryBadge);
}

void PopupShop::OnCheckoutEnded(const QString& txnId) {
    SetLoading(false);
    ShowInventory({.loadRefresh = true, .loadCoda = true, .lastTxnId = txnId});
}

void PopupShop::OnVaultPaid() {
    // The flags wait while the history is shown, and the backend is asked once the player turns to
    // the inventory tab.
    reload = {.loadRefresh = true, .loadPayVault = true, .lastTxnId = reload.lastTxnId};
    tabHistory->SetOn(true);
}

// The tabs keep their state, so the next OnTopTabChanged brings the right page back.
void PopupShop::HideContent() {
    contentMerchant->SetActive(false);
    contentPurchased->SetActive(false);
    contentHistory->SetActive(false);
}

void PopupShop::GetRewards(EnumShopChannel channel, const QString& purchaseDate, const RewardData& reward) {
    // Cleared first, so a later load does not try to claim the same transaction again.
    reload.lastTxnId.clear();
    contentHistory->Invalidate();
    UpdateListInventories();
    // Runs when the reward window is done. GPY and FBC share one list and all other channels the
    // second; it is emptied before the badge is refreshed, so the badge no longer counts it.
    const auto onHide = [channel] {
        backend::ShopVault& vault = PIO::Vault();
        if (channel == EnumShopChannel::GPY || channel == EnumShopChannel::FBC)
            vault.payVaultInventories.clear();
        else
            vault.codaInventories.clear();
        Call(MenuLinks::Get().RefreshProfile);
        Call(MenuLinks::Get().RefreshInventoryBadge);
    };
    PopupManager::Get<PopupReward>().GetReward(reward, "PURCHASE COMPLETE", purchaseDate, onHide);
}

void PopupShop::SetLoading(bool active, const QString& progress, const QString& title) {
    // While loading, an empty text leaves its label alone: a call with only a progress text keeps
    // the title. Switching off puts both standard texts back for the next use.
    if (!active || !title.isEmpty())
        progressTitle->SetText(active ? title : SingletonLanguange::Get("Alert054"));
    if (!active || !progress.isEmpty())
        progressText->SetText(active ? progress : "please wait ...");
    buyProgress->SetActive(active);
}

void PopupShop::ErrorDialog(const QString& message, OnCallback onRetry) {
    // The wait ends before the dialog opens, as nothing goes on until the player picks Retry.
    SetLoading(false);
    PopupManager::EPopupDialog().GenericDialog(
        {}, "Information", message, {"Exit", Guard([this] { Hide(); })}, {}, {"Retry", std::move(onRetry)});
}

void PopupShop::OKDialog(const QString& message) {
    SetLoading(false);
    Inform(message);
}

} // namespace shop
