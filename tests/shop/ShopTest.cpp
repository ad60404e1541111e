/*
 * Follows purchases from the tap to the credited balance. Arrive signs a player in with 1,000
 * chips, the tap helpers buy, CollectRewards clears the reward windows, and Relaunch restarts the
 * client to show what the service has kept. Many tests read the balance from the service as well
 * as from the client or instead of it, so an amount that is merely displayed does not pass. The
 * transport breaks chosen steps, and skipping the date stands in for waiting.
 */
#include "app/config/App.h"
#include "shop/ShopperTest.h"
#include "shop/store/Offers.h"

using namespace shop;
using backend::PIO;
using platform::EnumPlatform;
using Loss = FaultyTransport::Loss;

namespace {

struct Shop : ShopperTest {
    // Picks the first pack, confirms it and accepts the store's sheet. The section must be in
    // view, and the reward is left for CollectRewards to clear.
    void BuyAtTheStore(const QString& section = "chipContainer") {
        TapFirstCell(section);
        TapAndSettle("btnBuy");
        TapAndSettle("buttonAccept");
    }

    // Expects a pack to be chosen already. It opens the checkout page and follows the link whose
    // address starts with "pay".
    void PayAtCheckout() {
        TapAndSettle("btnBuy");
        TapLink("pay");
    }
};

} // namespace

TEST_F(Shop, ChipsGoldsAndAPassReachTheHistoryAndOutlastARestart) {
    Arrive();
    OpenShop();
    BuyAtTheStore();
    CollectRewards();
    // 1,000 at the start plus 10,000,000 from the pack.
    EXPECT_EQ(TextOf("chipValue"), "10,001,000");

    TapId("tabWallet");
    TapId("btnGold");
    TapFirstCell("goldContainer");
    EXPECT_FALSE(FindId("btnALF"));
    TapAndSettle("btnOVO");
    PayAtCheckout();
    // Paying does not end the visit to the page. This second link leads back to the shop, where
    // the purchase is then loaded.
    TapLink("zorvella:getPurchasedItem");
    AwaitReload();
    EXPECT_TRUE(Sees("PURCHASE COMPLETE"));
    CollectRewards();

    TapId("tabMerchant");
    TapId("tabGooglePlay");
    TapId("btnVip");
    BuyAtTheStore("vipContainer");
    CollectRewards();
    // With a pass running, tapping another one gives a notice in place of a purchase.
    TapFirstCell("vipContainer");
    EXPECT_TRUE(Sees("Your VIP pass is active until"));

    Relaunch();
    // 1,000 + 10,000,000 + 2,000,000 = 12,001,000. The last part comes with the VIP pass.
    EXPECT_EQ(User::Instance->chips, StartChips + SmallestPack + 2e6);
    EXPECT_EQ(User::Instance->golds, 20'000);
    EXPECT_TRUE(User::Instance->IsVip());
    OpenShop();
    TapAndSettle("tabHistory");
    // Newest first, the reverse of the order in which they were bought above.
    EXPECT_THAT(TextsOf("columnItem"),
                testing::ElementsAre("IDR 5,000\n1 day VIP PASS + 2,000,000 Chips",
                                     "IDR 15,000\n20,000 Golds", "IDR 5,000\n10,000,000 Chips"));
    EXPECT_THAT(TextsOf("columnGolds"), testing::ElementsAre("BEFORE 0\nAFTER 20,000"));
}

TEST_F(Shop, TheHistoryIsOrderedByDateAcrossMonths) {
    // Puts the first purchase on 30 March and the second, two days later, on 1 April. Sorted as
    // text, newest first, "30-03" would wrongly come out on top of "01-04".
    clock.SkipDate(20 * 24 * 3600);
    Arrive();
    for (int purchase = 0; purchase < 2; ++purchase) {
        OpenShop();
        BuyAtTheStore();
        CollectRewards();
        clock.SkipDate(2 * 24 * 3600);
    }
    TapAndSettle("tabHistory");
    // Cuts the year and what follows it, since the time of day is of no interest here.
    EXPECT_THAT(TextsOf("columnDate").replaceInStrings(QRegularExpression("-2026[^$]*"), ""),
                testing::ElementsAre("01-04", "30-03"));
}

TEST_F(Shop, ChannelsFollowPlatformAndLevel) {
    // The tabs listed must show and the others must not. Level 0 removes the tabs on android
    // altogether, but on the web just tabPulsa.
    const struct {
        EnumPlatform platform;
        const char* codaLevel;
        QStringList tabs;
    } cases[] = {
        {EnumPlatform::android, "-1", {"tabGooglePlay", "tabPulsa", "tabStore"}},
        {EnumPlatform::android, "0", {}},
        {EnumPlatform::web, "-1", {"tabFacebook", "tabPulsa", "tabStore"}},
        {EnumPlatform::web, "0", {"tabFacebook", "tabStore"}},
        {EnumPlatform::desktop, "-1", {"tabPulsa", "tabStore"}},
    };
    for (const auto& [platform, codaLevel, tabs] : cases) {
        // Both keys get the same level, so a case need not say which one its platform reads.
        service.Context().config.Set("gpcodalevel", codaLevel);
        service.Context().config.Set("fbcodalevel", codaLevel);
        Arrive(platform);
        OpenShop();
        for (const QString tab : {"tabGooglePlay", "tabFacebook", "tabPulsa", "tabStore"})
            EXPECT_EQ(FindId(tab) != nullptr, tabs.contains(tab)) << EnumName(platform) << codaLevel << tab;
        // Having no tabs must not mean having no shop: packs are still on sale.
        EXPECT_TRUE(FindId("buttonBuy")) << EnumName(platform) << codaLevel;
    }
}

TEST_F(Shop, TheConfirmationShowsThePriceThatIsCharged) {
    Arrive();
    for (const char* price : {"5,000", "4,500"}) {
        OpenShop(EnumItemType::Chip, "tabPulsa");
        TapFirstCell();
        EXPECT_EQ(TextOf("labelPrice"), QString("IDR") + price);
        TapAndSettle("btnBuy");
        EXPECT_TRUE(Sees(QString("IDR ") + price));
        // Leaves the page without paying. Hence the empty list of purchases, and the unchanged
        // chips at the end.
        TapLink("zorvella:codaAirClose");
        AwaitReload();
        EXPECT_TRUE(FindId("noItemPanel"));
        // Makes the buyer VIP for the second round, where the same pack costs 4,500. The relaunch
        // lets the client learn of it.
        service.SetVip(me);
        Relaunch();
    }
    EXPECT_EQ(service.Chips(me), StartChips);
}

TEST_F(Shop, ACellShowsTheFreeTermsTheVipTermsBesideThemAndTheBuyersPrice) {
    Arrive();
    // The smallest pack: 5,000 for 10M, and for a VIP buyer of the web checkout 4,500 for 12.5M.
    for (const char* price : {"IDR5,000.00", "IDR4,500.00"}) {
        OpenShop(EnumItemType::Chip, "tabPulsa");
        EXPECT_EQ(TextsOf("buttonBuy").value(0), price);
        // 5,000 / 10 = 500 for a million on free terms, and 4,500 / 12.5 = 360 on VIP terms. Both
        // stay the same in both rounds; the price on the button alone follows the buyer.
        EXPECT_EQ(TextsOf("note").value(0), "IDR 500 /M");
        EXPECT_EQ(TextsOf("amount").value(0), "10M CHIPS");
        EXPECT_EQ(TextsOf("chipPerMChipVip").value(0), "IDR 360 /M");
        EXPECT_EQ(TextsOf("chipAfterChipVip").value(0), "12.5M CHIPS");
        service.SetVip(me);
        Relaunch();
    }
}

TEST_F(Shop, AnotherCurrencyHasNoPriceText) {
    ShopItemData item{.BaseCur = "IDR", .PriceIDR = 1550};
    EXPECT_EQ(PriceText(item, EnumShopChannel::FBC, 2), "IDR15");
    item.BaseCur = "EUR";
    // Joined, so that one comparison proves both texts empty.
    EXPECT_EQ(PriceText(item, EnumShopChannel::FBC, 2) + PerMillionText(item, EnumShopChannel::FBC, false),
              "");
}

TEST_F(Shop, AClaimEmptiesTheListUntilItIsLoadedAgain) {
    Arrive();
    for (int purchase = 0; purchase < 2; ++purchase) {
        OpenShop(EnumItemType::Chip, "tabBank");
        TapFirstCell();
        PayAtCheckout();
        // Restarts without collecting, so that both paid packs are left waiting in the list.
        Relaunch();
    }
    TapAndSettle("btnShop");
    for (const int waiting : {2, 1}) {
        EXPECT_EQ(TextsOf("itemName"), QStringList(waiting, "$10,000,000 CHIPS"));
        EXPECT_EQ(TextOf("badgerInventory"), ToText(waiting));
        // The upper row, which is not the order that the service credits first.
        const auto items = VisibleItems();
        const auto button =
            std::ranges::find_if(items, [](QQuickItem* item) { return item->property("text") == "GET"; });
        Tap(Node::From(*button));
        CollectRewards();
        EXPECT_FALSE(FindId("badgerInventory")) << "the list is emptied once the reward has been seen";
        // The other pack is still waiting at the service. Loading again brings it back for the
        // round that expects 1.
        TapAndSettle("buttonRefresh");
        AwaitReload();
    }
    EXPECT_TRUE(FindId("noItemPanel"));
}

TEST_F(Shop, AnUnknownPurchaseDoesNotShowItsRowsLastProduct) {
    Arrive();
    OpenShop();
    // The known key comes first to fill the row with a name, which the unknown key must then
    // clear.
    for (const auto& [itemKey, name] : {std::pair("fbcchip1", "$10,000,000 CHIPS"), {"withdrawn", ""}}) {
        PIO::Vault().payVaultInventories = {{.itemKey = itemKey}};
        // Leaving the tab and coming back makes the list show the entry written straight into the
        // vault.
        TapId("tabMerchant");
        TapId("tabPurchased");
        EXPECT_EQ(TextsOf("itemName"), QStringList(name));
    }
}

TEST_F(Shop, StepsAsideWhileARewardFliesToTheCounters) {
    Arrive();
    OpenShop();
    BuyAtTheStore();
    EXPECT_FALSE(FindId("tabMerchant"));
    CollectRewards();
    EXPECT_TRUE(FindId("tabMerchant"));
}

TEST_F(Shop, TheSandboxKeepsItsOwnPurchases) {
    Arrive();
    PIO::sandbox = true;
    OpenShop(EnumItemType::Chip, "tabBank");
    TapFirstCell();
    PayAtCheckout();
    EXPECT_TRUE(Sees("CODA SANDBOX"));
    // Escape has to leave the checkout page, not raise the question about quitting the game.
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Sees("Exit Game?"));
    AwaitReload();
    CollectRewards();
    TapAndSettle("tabHistory");
    EXPECT_EQ(TextsOf("columnItem").size(), 1);
    // A sandbox purchase still credits the chips. What is kept apart is the history, which is
    // empty after the relaunch.
    EXPECT_EQ(service.Chips(me), StartChips + SmallestPack);

    Relaunch();
    OpenShop();
    TapAndSettle("tabHistory");
    EXPECT_THAT(TextsOf("columnItem"), testing::IsEmpty());
}

TEST_F(Shop, AFailedValidationCanBeRetriedAtOnce) {
    Arrive();
    OpenShop();
    // The validation never reaches the service. The fault is used up by then, so the retry gets
    // through, and the chips show that the pack was credited once.
    transport->Lose(Loss::Request, "ungplverify");
    BuyAtTheStore();
    TapText("Retry");
    CollectRewards();
    EXPECT_EQ(User::Instance->chips, StartChips + SmallestPack);
}

TEST_F(Shop, APurchaseOfAProductNoLongerSoldGoesStraightToItsErrorWithoutTheWaitingWindow) {
    Arrive();
    OpenShop();
    TapFirstCell();
    TapAndSettle("btnBuy");
    // Renamed after the sheet has opened, so the product is gone just when the purchase is
    // accepted.
    for (ShopItemData& item : PIO::Vault().shopItemDatas)
        item.Key += "-withdrawn";
    TapId("buttonAccept");
    bool waited = false;
    // Looks after every frame for one second, because a window that only flashed up would be
    // missed by a single check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        Advance(1.0 / 60);
        waited = waited || app::PopupManager::IsShowing<PopupReward>();
    }
    EXPECT_TRUE(Sees("Purchase failed, please contact cs"));
    EXPECT_FALSE(waited);
}

TEST_F(Shop, SeveralUndeliveredPurchasesArriveOneAfterTheOther) {
    Arrive();
    // The three words stop the purchases at different requests, so recovery has to work from three
    // different states.
    for (const auto& [section, container, lost] :
         {std::tuple(EnumItemType::Chip, "chipContainer", "GOOGLEPURCHASE"),
          {EnumItemType::Gold, "goldContainer", "ungplverify"},
          {EnumItemType::Vip, "vipContainer", "useBuyInfo"}}) {
        OpenShop(section);
        // Armed once the shop is open, so that the purchase and not the opening runs into it.
        transport->Lose(Loss::Request, lost);
        BuyAtTheStore(container);
        TapText("Cancel");
        Settle();
    }
    // Entering the menu again brings up the rewards that were held back.
    LoadScene(EnumScene::SceneMenu);
    CollectRewards();
    // 1,000 + 10,000,000 + 2,000,000. A purchase delivered twice would show up here as well as one
    // that is missing.
    EXPECT_EQ(service.Chips(me), StartChips + SmallestPack + 2e6);
    EXPECT_EQ(User::Instance->chips, service.Chips(me));
    EXPECT_EQ(User::Instance->golds, 20'000);
}

TEST_F(Shop, PurchaseInformationWithoutAProductEndsInAnError) {
    Arrive(EnumPlatform::web);
    OpenShop();
    // Done after the catalogue has loaded, so the packs still show. The purchase information then
    // arrives with "PRODUCT", and the name the client looks for is absent.
    transport->Garble("product");
    TapFirstCell();
    TapAndSettle("btnBuy");
    EXPECT_TRUE(Sees("Purchase failed product not found"));
    // The progress display must not be left standing behind the error.
    EXPECT_FALSE(FindId("buyProgress"));
}

TEST_F(Shop, CancellingTheSheetBuysNothing) {
    Arrive();
    OpenShop();
    TapFirstCell();
    TapAndSettle("btnBuy");
    EXPECT_TRUE(Sees("No money is involved"));
    TapAndSettle("buttonClose");
    // A purchase left pending by mistake would be delivered after this restart and change the
    // chips.
    Relaunch();
    CollectRewards();
    EXPECT_EQ(service.Chips(me), StartChips);
}

TEST_F(Shop, APurchaseMadeOffAndroidWaitsForIt) {
    Arrive(EnumPlatform::editor);
    OpenShop(EnumItemType::Chip, "tabGooglePlay");
    BuyAtTheStore();
    CollectRewards();
    EXPECT_EQ(service.Chips(me), StartChips);
    // Changes the kind alone. Arrive would also set the chips back to 1,000 and so spoil the
    // comparison.
    platform::Device::Current().kind = EnumPlatform::android;
    Relaunch();
    CollectRewards();
    EXPECT_EQ(service.Chips(me), StartChips + SmallestPack);
}

TEST_F(Shop, ClosesWithoutACatalogueAndAsksDuringATransaction) {
    Arrive();
    // Without a catalogue there is nothing to buy, but the player must still get out.
    PIO::ShopItemLoaded = false;
    OpenShop();
    TapAndSettle("buttonClose");
    EXPECT_FALSE(PopupManager::IsShowing<PopupShop>());

    PIO::ShopItemLoaded = true;
    OpenShop();
    TapId("tabPurchased");
    // Starts a load. Until it is done the merchant tab does not open and closing raises a notice,
    // yet the wish to close is carried out afterwards.
    TapId("buttonRefresh");
    TapId("tabMerchant");
    EXPECT_FALSE(FindId("contentMerchant"));
    TapAndSettle("buttonClose");
    EXPECT_TRUE(Sees("Transaction in progress"));
    TapText("OK");
    AwaitReload();
    EXPECT_FALSE(PopupManager::IsShowing<PopupShop>());
}

TEST_F(Shop, TheDailyBonusAndTheFreeChipsFollowTheirClocks) {
    Arrive();
    const auto gained = [this](const QString& opener, const QString& claim) {
        // Read before the relaunch, so the difference covers whatever arrives from there on. A
        // claim that is not open yet gives 0.
        const double before = service.Chips(me);
        Relaunch();
        TapAndSettle(opener);
        TapAndSettle(claim);
        CollectRewards();
        EXPECT_EQ(User::Instance->chips, service.Chips(me));
        return service.Chips(me) - before;
    };
    constexpr qint64 hour = 3600;
    EXPECT_EQ(gained("btnBonus", "btnClaim"), 100'000);
    clock.SkipDate(23 * hour);
    // At 23 hours the day is still shut, and this tap must not restart the wait: one hour later
    // the second day pays 200,000.
    EXPECT_EQ(gained("btnBonus", "btnClaim"), 0);
    clock.SkipDate(hour);
    EXPECT_EQ(gained("btnBonus", "btnClaim"), 200'000);
    // 49 hours exceed the 48-hour limit, so the run begins again with the first day's 100,000.
    clock.SkipDate(49 * hour);
    EXPECT_EQ(gained("btnBonus", "btnClaim"), 100'000);

    // The free chips open every two hours: nothing after one hour, something after the second. The
    // amount is not fixed here, so any gain will do.
    EXPECT_GT(gained("btnFreeChips", "btnDailyGift"), 0);
    clock.SkipDate(hour);
    EXPECT_EQ(gained("btnFreeChips", "btnDailyGift"), 0);
    clock.SkipDate(hour);
    EXPECT_GT(gained("btnFreeChips", "btnDailyGift"), 0);
}
