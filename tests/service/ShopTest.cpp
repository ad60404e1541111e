/*
 * Plays purchases through as requests from two signed-in players, and checks that chips arrive
 * once, for the buyer alone and in the catalogue's amount. A store receipt is redeemed in one
 * step, while a checkout is started, paid, listed, consumed and then claimed in the reward room,
 * with each step using what the one before returned. Further tests cover who may read histories
 * and inventories, and what the support desk accepts.
 */
#include "support/StorePurchase.h"
#include "support/TestService.h"

#include <QJsonDocument>

using namespace protocol::literals;

namespace service {
namespace {

using support::TestPlayer;
using Purchase = support::StorePurchase;

class Stores : public support::ServiceTest {
protected:
    static QJsonDocument Json(const HttpResponse& response) { return QJsonDocument::fromJson(response.body); }

    // The price, chips and days sent here differ wildly from what the checkout test expects in the
    // end, 10e6 chips and no VIP, so a server that believed the request would fail it.
    HttpResponse StartCheckout(const QString& itemKey, const QString& paymentType = "220") {
        return ann.Post("codas/uninit", {{"app", "1"},
                                         {"userId", ann.id},
                                         {"itemId", itemKey},
                                         {"paymentType", paymentType},
                                         {"itemPrice", "1"},
                                         {"itemVal", "999000000000"},
                                         {"itemDay", "999"}});
    }

    static int Pay(TestPlayer& payer, const QString& txnId, const QString& root = "codas") {
        return payer
            .Fetch({"GET", payer.network.BaseUrl() + root + "/uncheckout/airtime/pay?txn_id=" + txnId})
            .status;
    }

    // Asks for 9e12 chips and 999 days, and tells only whether the claim was granted; what was
    // credited has to be read from the account.
    bool ClaimCheckout() {
        return support::Granted(ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimCodaPurchase>(
            "item"_f = QString("bnkchip1"), "chips"_f = 9e12, "VIP days"_f = 999));
    }

    TestPlayer& ann = service.SignIn("Ann");
    TestPlayer& bob = service.SignIn("Bob");
};

TEST_F(Stores, AForgedStolenOrReplayedReceiptIsNeverCredited) {
    const Purchase purchase = Purchase::Buy(ann);
    // The item is changed after signing, so the old signature no longer fits the record. The
    // replacement works on a copy and leaves the receipt intact for later.
    EXPECT_EQ(
        (Purchase{QString(purchase.record).replace("gpychip1", "gpychip8"), purchase.signature}.Redeem(ann)),
        "");
    EXPECT_EQ((Purchase{purchase.record, QString(purchase.signature.size(), '0')}.Redeem(ann)), "");
    EXPECT_EQ((Purchase{purchase.record, {}}.Redeem(ann)), "");
    EXPECT_EQ((Purchase{}.Redeem(ann)), "");
    // A genuine receipt in the wrong hands. It has to be tried before ann redeems it, or the
    // refusal could merely mean that it was used up.
    EXPECT_EQ(purchase.Redeem(bob), "");
    EXPECT_EQ(service.Chips(ann.id), 0);

    // The refusals above must not have spent the receipt: its first proper use still pays, and the
    // repeats add nothing to the 10e6.
    EXPECT_EQ(purchase.Redeem(ann), "verify vault credit");
    EXPECT_EQ(purchase.Redeem(ann), "");
    EXPECT_EQ(purchase.Redeem(bob), "");
    EXPECT_EQ(service.Chips(ann.id), 10e6);
    EXPECT_EQ(service.Chips(bob.id), 0);
}

TEST_F(Stores, APurchaseIsPendingUntilConfirmedAndIsNotSoldTwiceMeanwhile) {
    const Purchase purchase = Purchase::Buy(ann);
    EXPECT_EQ(Purchase::Buy(ann).record, purchase.record);
    const TextMap token{{"purchaseToken", purchase.Field("purchaseToken")}};
    // The right token from the wrong player and a wrong token from the right one: neither may end
    // the pending state.
    bob.Post("store/confirm", token);
    ann.Post("store/confirm", {{"purchaseToken", "guess"}});
    EXPECT_EQ(Json(ann.Post("store/pending")).array().size(), 1);
    EXPECT_EQ(bob.Post("store/pending").body, "[]");

    ann.Post("store/confirm", token);
    EXPECT_EQ(ann.Post("store/pending").body, "[]");
    EXPECT_NE(Purchase::Buy(ann).record, purchase.record);
}

TEST_F(Stores, ACheckoutIsCreditedOncePaidAndByTheCataloguesAmounts) {
    // Each refused call differs from the accepted one below in a single argument, first the item
    // and then the payment type.
    EXPECT_FALSE(StartCheckout("gpychip1").Succeeded());
    EXPECT_FALSE(StartCheckout("bnkchip1", "998").Succeeded());
    const QString txnId = StartCheckout("bnkchip1").Text();
    EXPECT_EQ(Pay(bob, txnId), protocol::Forbidden);
    EXPECT_EQ(Pay(ann, txnId, "sandboxs"), protocol::Forbidden);
    EXPECT_FALSE(ClaimCheckout());

    EXPECT_EQ(Pay(ann, txnId), protocol::Ok);
    // An empty list would give empty strings here, and the consume step expected to answer "0"
    // would then fail.
    const QJsonValue listed = Json(ann.Post("codas/uninventory", {{"udata", ann.id}}))[0];
    const TextMap record{{"key", listed["id"].toString()}, {"encrypted", listed["signature"].toString()}};
    EXPECT_NE(ann.Post("codas/itemconsume", {{"key", txnId}, {"encrypted", "forged"}}).body, "0");
    EXPECT_NE(bob.Post("codas/itemconsume", record).body, "0");
    EXPECT_EQ(ann.Post("codas/itemconsume", record).body, "0");
    EXPECT_TRUE(ClaimCheckout());

    // Paying again is answered with Ok, yet it opens no second round: consuming and claiming are
    // both refused and the balance stays at 10e6.
    EXPECT_EQ(Pay(ann, txnId), protocol::Ok);
    EXPECT_NE(ann.Post("codas/itemconsume", record).body, "0");
    EXPECT_FALSE(ClaimCheckout());
    EXPECT_EQ(service.Chips(ann.id), 10e6);
    EXPECT_FALSE(context.accounts.IsVip(ann.id));
}

TEST_F(Stores, ServeHistoriesAndInventoryToTheirOwnerAlone) {
    const QString own = "/history/" + ann.id + "/1";
    // The inventory paths carry no player id, so there only the udata field says whose list is
    // wanted.
    for (const QString& path : QStringList{"paygoogles" + own, "codas" + own, "sandboxs" + own,
                                           "admessages" + own, "codas/uninventory", "sandboxs/uninventory"}) {
        EXPECT_EQ(ann.Post(path, {{"udata", ann.id}}).body, "[]") << path;
        EXPECT_EQ(bob.Post(path, {{"udata", ann.id}}).status, protocol::Forbidden) << path;
    }
}

TEST_F(Stores, TheSupportDeskLimitsUploadsAndRepliesLater) {
    const auto send = [](TestPlayer& from, const QString& uid, qsizetype photoBytes) {
        const protocol::Form form{{{"uid", uid}, {"ad_message", "Help"}},
                                  {{"photo", "../../service.sqlite", "file", QByteArray(photoBytes, 'x')}}};
        return from.Fetch(protocol::HttpRequest::Post(from.network.BaseUrl() + "admessages/unsupport", form))
            .body;
    };
    // One condition fails at a time: ann's photo is too large, then bob writes under ann's id.
    // Only ann's last message may show up in her history, hence the single entry below.
    EXPECT_NE(send(ann, ann.id, 600'000), "1");
    EXPECT_NE(send(bob, ann.id, 100), "1");
    EXPECT_EQ(send(bob, "noid", 100), "1");
    EXPECT_EQ(send(ann, ann.id, 100), "1");

    // Asks the server anew on each call, so the read after the clock's step can show the reply
    // that the first one lacked.
    const auto history = [this] { return Json(ann.Post("admessages/history/" + ann.id + "/1")).array(); };
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history().at(0)["reply_date"], "");
    clock.Advance(60);
    EXPECT_EQ(history().at(0)["reply_date"], "10-03-2026 12:01:00");
}

} // namespace
} // namespace service
