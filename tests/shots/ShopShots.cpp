/*
 * Leads a shopper through browsing, paying, past purchases and support, in each language, with
 * pictures on the way. Taps drive the screens, while the test service holds sales, orders and
 * tickets that the client fetches. Anything put on the service behind the client's back needs a
 * refresh or a newly opened popup before it can be seen.
 */
#include "shop/ShopperTest.h"
#include "shop/purchases/PopupInventories.h"
#include "shop/support/PopupSupport.h"

using namespace shop;

namespace {

struct ShopShots : ShopperTest, testing::WithParamInterface<EnumLanguange> {
    ShopShots() { SingletonLanguange::InitLanguage(GetParam()); }

    // Takes the picture at once, so the caller has to settle or advance beforehand.
    void Take(const QString& name) { Shot(name + "_" + EnumName(GetParam())); }

    // Opens a confirmed sale, enters its order and claims it on request; the order has to be
    // entered before it can be claimed. FindOffer must know itemKey, as its result is unwrapped
    // with value().
    void AddPurchase(service::Store store, const QString& itemKey, int paymentType, bool claimed) {
        service::Context& context = service.Context();
        const service::Sale sale =
            context.sales.Open({.player = me,
                                .store = store,
                                .offer = service::FindOffer(context.records, itemKey, false).value(),
                                .paymentType = paymentType,
                                .state = service::Sale::State::Confirmed});
        context.orders.Enter(sale.ToOrder());
        if (claimed)
            context.orders.Claim(me, store, itemKey);
        // Moves on by 7 hours, 12 minutes and 34 seconds (25,954 seconds), so purchases added in a
        // row get different times, and the last one also lies in the past.
        clock.SkipDate(7 * 3600 + 754);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, ShopShots, testing::ValuesIn(EnumValues<EnumLanguange>()));

TEST_P(ShopShots, shop) {
    Arrive();
    OpenShop();
    Take("shop_chips");
    TapId("btnVip");
    Take("shop_vip");
    TapId("tabPulsa");
    TapId("btnGold");
    Take("shop_golds");
    TapId("tabGooglePlay");
    TapId("btnVip");
    // Buying starts here: the cell opens the confirmation, btnBuy the store sheet and buttonAccept
    // completes it. The later wait of 1.8 gives the reward time to appear.
    TapFirstCell("vipContainer");
    Take("shop_confirm_vip");
    TapAndSettle("btnBuy");
    Take("shop_sheet");
    TapAndSettle("buttonAccept");
    Advance(1.8);
    Take("shop_reward");
}

TEST_P(ShopShots, checkout) {
    Arrive();
    service.SetVip(me);
    // SetVip changes the service alone, so the client's user is refreshed before the shop opens.
    RefreshUser();
    OpenShop(EnumItemType::Chip, "tabWallet");
    TapFirstCell();
    Take("shop_wallets");
    TapAndSettle("btnGOP");
    Take("shop_confirm_chips");
    TapAndSettle("btnBuy");
    Advance(0.5);
    Take("shop_checkout");
    TapLink("pay");
    Take("shop_checkout_paid");
    // The link uses the app's own scheme, which leads from the payment page back to the purchased
    // item.
    TapLink("zorvella:getPurchasedItem");
    Take("shop_loading");
}

TEST_P(ShopShots, purchases) {
    using service::Store;
    Arrive();
    OpenShop();
    TapId("tabPurchased");
    // Has to come before the purchases are added, since it shows the empty list.
    Take("shop_purchased_empty");

    service.SetChips(me, 4.65e12);
    // Three purchases are claimed and three are not, spread over several stores and payment types,
    // so both kinds appear.
    AddPurchase(Store::Coda, "wltgold3", 230, false);
    AddPurchase(Store::Facebook, "fbcvip3", 0, false);
    AddPurchase(Store::Coda, "tlkgold2", 1, true);
    AddPurchase(Store::Google, "gpychip8", 0, true);
    AddPurchase(Store::Coda, "bnkchip8", 226, false);
    AddPurchase(Store::Coda, "wltvip4", 233, true);
    // The list was loaded while empty, so it is asked for again and the reload awaited before the
    // picture.
    TapId("buttonRefresh");
    AwaitReload();
    Take("shop_purchased");
    TapAndSettle("tabHistory");
    Take("shop_history");
    PopupManager::Get<PopupInventories>().Show();
    Settle();
    Take("inventories");
}

TEST_P(ShopShots, support) {
    Arrive();
    // The markup and the line break in the message show how the history treats such text. Skipping
    // an hour afterwards gives the ticket some age.
    service.Context().tickets.Add(
        {.sender = me,
         .type = "Suggestion",
         .message = "Could the Gaple tables have a <b>slower</b> timer?\nMy grandfather plays too."});
    clock.SkipDate(3600);
    PopupManager::Get<PopupSupport>().Show(EnumSupportType::purchase);
    Settle();
    FindId("userMessage")
        ->setProperty(
            "text",
            "I bought 24,000,000,000 chips this morning and the connection dropped before they arrived.");
    // The code shown on the form is copied into its input, so the form can be sent whatever code
    // it came up with.
    FindId("inputCode")->setProperty("text", TextOf("codeText"));
    Take("support");
    TapAndSettle("buttonSend");
    TapText("OK");
    Settle();
    Take("support_history");
}
