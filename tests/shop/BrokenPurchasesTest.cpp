// Each way of paying, with each of its requests lost in turn, or only that request's answer. Whatever was
// paid for is credited exactly once in the end, and nothing else is.

#include "shop/ShopperTest.h"

using namespace shop;
using Loss = FaultyTransport::Loss;

namespace {

// One request of a purchase and its place relative to the payment. The stage matters beyond
// ordering, as it decides in ExpectCreditedOnceIfPaid whether chips are due.
struct Step {
    const char* request;
    // Where the step stands to the one that pays.
    enum { BeforePaying, Pays, AfterPaying } stage;
};

// GoogleTest finds this by argument-dependent lookup and prints the request in its reports;
// otherwise it would show the raw bytes of the struct.
void PrintTo(const Step& step, std::ostream* out) {
    *out << step.request;
}

struct BrokenPurchase : ShopperTest, testing::WithParamInterface<std::tuple<Step, Loss>> {
    // Call it once the shop is open and before the first tap of the purchase, so that the loss
    // falls on the purchase and not on arriving.
    void Break() { transport->Lose(loss, step.request); }

    // The player goes on for as long as no dialog reports a failure.
    bool Undisturbed() const { return !PopupManager::IsShowing<PopupDialog>(); }

    // The button is there only if something is waiting to be claimed, so an empty inventory is no
    // failure. Rewards are collected in either case.
    void ClaimWhatIsListed() {
        PopupManager::Get<PopupShop>().ShowInventory();
        Settle();
        if (FindId("buttonGet"))
            TapAndSettle("buttonGet");
        CollectRewards();
    }

    void ExpectCreditedOnceIfPaid() {
        // A loss that is still armed has hit nothing, and the test would otherwise pass as an
        // undisturbed purchase.
        EXPECT_FALSE(transport->Armed()) << "the purchase never came to this step";
        // The first relaunch gives an unfinished purchase the chance to be completed, and the
        // second shows that it is not credited again.
        for (int start = 0; start < 2; ++start) {
            Relaunch();
            CollectRewards();
            ClaimWhatIsListed();
            EXPECT_TRUE(Undisturbed()) << TextOf("message").toStdString();
            // Losing the request of the paying step means no payment, while losing its answer
            // means that the service was paid. So store/buy expects the pack only for a lost
            // answer, store/products for neither loss and store/confirm for both.
            const bool paid =
                step.stage == Step::AfterPaying || (step.stage == Step::Pays && loss == Loss::Answer);
            EXPECT_EQ(service.Chips(me), StartChips + (paid ? SmallestPack : 0));
            EXPECT_EQ(User::Instance->chips, service.Chips(me));
        }
    }

    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used in
    // member initialisers.
    const Step step = std::get<Step>(GetParam());
    const Loss loss = std::get<Loss>(GetParam());
};

// Pairs each step with both kinds of loss, so eight steps make sixteen cases.
auto Breaking(std::vector<Step> steps) {
    return testing::Combine(testing::ValuesIn(steps), testing::Values(Loss::Request, Loss::Answer));
}

// GoogleTest allows only letters, digits and underscores in these names, so what precedes the last
// slash is cut off: store/buy becomes buy_request or buy_answer.
std::string CaseName(const testing::TestParamInfo<BrokenPurchase::ParamType>& info) {
    const bool answer = std::get<Loss>(info.param) == Loss::Answer;
    return QString(std::get<Step>(info.param).request).section('/', -1).toStdString() +
           (answer ? "_answer" : "_request");
}

// Cases are bound to a fixture type, so each way of paying needs its own; with a shared one each
// test would run with the steps of all three.
struct BrokenStore : BrokenPurchase {};
struct BrokenCheckout : BrokenPurchase {};
struct BrokenCanvas : BrokenPurchase {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Lost, BrokenStore,
                         Breaking({{"store/products", Step::BeforePaying},
                                   {"store/buy", Step::Pays},
                                   {"ungplverify", Step::AfterPaying},
                                   {"useBuyInfo", Step::AfterPaying},
                                   {"store/confirm", Step::AfterPaying},
                                   {"iorwd", Step::AfterPaying},
                                   {"GOOGLEPURCHASE", Step::AfterPaying},
                                   {"ungplcomplete", Step::AfterPaying}}),
                         CaseName);

TEST_P(BrokenStore, CreditsOnce) {
    Arrive();
    OpenShop();
    Break();
    TapFirstCell();
    TapAndSettle("btnBuy");
    // After a failure the dialog stands in the way and the purchase is left as it is, to be
    // recovered by the relaunches.
    if (Undisturbed())
        TapAndSettle("buttonAccept");
    CollectRewards();
    ExpectCreditedOnceIfPaid();
}

INSTANTIATE_TEST_SUITE_P(Lost, BrokenCheckout,
                         Breaking({{"uninit", Step::BeforePaying},
                                   {"airtime/begin", Step::BeforePaying},
                                   {"airtime/pay", Step::Pays},
                                   {"uninventory", Step::AfterPaying},
                                   {"iorwd", Step::AfterPaying},
                                   {"CODAPURCHASE", Step::AfterPaying},
                                   {"itemconsume", Step::AfterPaying},
                                   {"itemfinish", Step::AfterPaying}}),
                         CaseName);

TEST_P(BrokenCheckout, CreditsOnce) {
    Arrive();
    OpenShop(EnumItemType::Chip, "tabBank");
    Break();
    TapFirstCell();
    TapAndSettle("btnBuy");
    if (Undisturbed())
        TapLink("pay");
    // QByteArray compares the text, whereas two plain char pointers would be compared by address.
    if (QByteArray(step.request) == "itemconsume") {
        // Only a claim by the button has this step.
        Relaunch();
        ClaimWhatIsListed();
        // A failed consume leaves the row's button spent until the list is drawn again.
        EXPECT_FALSE(FindId("buttonGet")->isEnabled());
    } else if (Undisturbed()) {
        // The link leads back from the payment page to the game, and the rewards are collected
        // only after the reload.
        TapLink("zorvella:getPurchasedItem");
        AwaitReload();
        CollectRewards();
    }
    ExpectCreditedOnceIfPaid();
}

INSTANTIATE_TEST_SUITE_P(Lost, BrokenCanvas,
                         Breaking({{"buyDirectInfo", Step::BeforePaying},
                                   {"canvas/describe", Step::BeforePaying},
                                   {"canvas/pay", Step::Pays},
                                   {"refreshVault", Step::AfterPaying},
                                   {"iorwd", Step::AfterPaying},
                                   {"FBPURCHASE", Step::AfterPaying},
                                   {"newpayvaultfbc", Step::AfterPaying}}),
                         CaseName);

TEST_P(BrokenCanvas, CreditsOnce) {
    Arrive(platform::EnumPlatform::web);
    OpenShop();
    Break();
    TapFirstCell();
    TapAndSettle("btnBuy");
    if (Undisturbed())
        TapAndSettle("buttonAccept");
    // Asked again because the tap on accept can itself end in a failure dialog.
    if (Undisturbed()) {
        TapId("tabPurchased");
        AwaitReload();
        ClaimWhatIsListed();
        // A failed claim leaves the row's button spent, and the dialog's Retry claims again.
        if (QByteArray(step.request) == "FBPURCHASE") {
            EXPECT_FALSE(FindId("buttonGet")->isEnabled());
        }
    }
    // This has to come before the relaunches, which start the game afresh and would hide an
    // overlay left behind.
    EXPECT_FALSE(FindId("buyProgress")) << "the overlay is left up";
    ExpectCreditedOnceIfPaid();
}
