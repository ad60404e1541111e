/*
 * Checks the app's web calls, its inbox and shop, its signing and encryption, and the reading of
 * older player records. Tests on the WebService fixture run as a signed-in player and put an entry
 * in web->answers, keyed by method and path, where the service's own answer is not wanted. Results
 * come through callbacks, and each Heard() returns what arrived since the one before, while
 * web->requests shows what the app sent. The Security and LegacyRecord tests call their functions
 * directly and need no sign-in.
 */
#include "backend/BackendTest.h"

#include "app/config/App.h"
#include "backend/Http.h"
#include "backend/Inbox.h"
#include "backend/Pictures.h"
#include "backend/Security.h"
#include "backend/ShopVault.h"
#include "backend/recovery/LegacyRecord.h"
#include "backend/recovery/RecoveryUtil.h"
#include "protocol/Cipher.h"

using namespace app;
using namespace backend;
using protocol::DatabaseObject;

namespace {

struct WebService : BackendTest {
    const QString me = SignIn();
};

TEST_F(WebService, EveryPostEndsInOneCallback) {
    // Each row holds a response, whether the body is base64, and what the two kinds of post make
    // of it. An image post passes the body on as it came, even empty or with status 500, and fails
    // just for the blank response of the last row.
    const struct {
        protocol::HttpResponse response;
        bool decode;
        QString plain;
        QString withImage;
    } cases[] = {{{200, "hi"}, false, "hi", "hi"},         {{200, "aGk="}, true, "hi", "aGk="},
                 {{200, "*!"}, true, "failed", "*!"},      {{200, ""}, false, "failed", ""},
                 {{500, "oops"}, false, "failed", "oops"}, {{}, false, "failed", "failed"}};
    const auto hear = [this](const QString& text) { heard << text; };
    for (const auto& [response, decode, plain, withImage] : cases) {
        web->answers["POST /any"] = response;
        Http::PostGetData("any", 5, decode, {}, hear, Failed());
        EXPECT_EQ(Heard(), plain);
        Http::PostWithImage("any", {{"text", "help"}}, "shot.png", "bytes", hear, Failed());
        EXPECT_EQ(Heard(), withImage);
    }
    const protocol::Form form = web->requests.back().ReadForm();
    EXPECT_EQ(form.fields.Get("text"), "help");
    EXPECT_EQ(form.file.value().field, "photo");
}

TEST_F(WebService, APictureLoadsAndAFailureNamesNoToken) {
    Pictures::GetFBSprite(User::Instance->Id, User::Instance->token, Ok(), Failed());
    EXPECT_EQ(Heard(), "ok");

    web->answers["GET /graph/7/picture"] = {200, "no picture"};
    Pictures::GetFBSprite("7", "secret", Ok(), Failed());
    EXPECT_EQ(Heard(), "failed Failed to fetch picture, url:" + PIO::network->GraphUrl() +
                           "7/picture?width=100&height=100");
    EXPECT_TRUE(web->requests.back().url.query().endsWith("&access_token=secret"));
}

TEST_F(WebService, AUserIdCannotLeadOutOfTheAccountServicesPath) {
    struct Renamed : platform::GameClient {
        const QString& ConnectUserId() const override { return id; }
        void Logout() override {}
        platform::Multiplayer& GetMultiplayer() override { return real->GetMultiplayer(); }
        platform::PlayerDatabase& GetDatabase() override { return real->GetDatabase(); }
        platform::Vault& GetVault() override { return real->GetVault(); }
        platform::Achievements& GetAchievements() override { return real->GetAchievements(); }
        platform::Leaderboards& GetLeaderboards() override { return real->GetLeaderboards(); }

        // Read while the object is being built, before the assignment below puts it in
        // PIO::client. Looked up on each call instead, it would find itself and never end.
        const std::shared_ptr<GameClient> real = PIO::client;
        const QString id = "../x?y#z";
    };
    PIO::client = std::make_shared<Renamed>();
    RecoveryUtil::CheckIfNeedRecovery({}, {}, {});
    // The slash, question mark and hash of the id arrive as %2F, %3F and %23, so the id stays one
    // path segment.
    EXPECT_EQ(web->requests.back().url.path(QUrl::FullyEncoded), "/account/player/exists/..%2Fx%3Fy%23z");
}

TEST_F(WebService, TheInboxIsReplacedNewestFirstAndCountsWhatIsUnread) {
    Inbox& inbox = PIO::Messages();
    web->answers["POST /messages/get"] = {200, R"([{"id":3},{"id":16},{"id":15}])"};
    // With 15 marked as read, 16 alone is unread. Loading twice must still leave three messages.
    inbox.SetLastMessageRead(15);
    inbox.LoadMessages(Ok(), Failed());
    inbox.LoadMessages(Ok(), Failed());
    EXPECT_EQ(Heard(), "ok, ok");
    ASSERT_EQ(inbox.messages.size(), 3u);
    EXPECT_EQ(inbox.messages.front().id, 16);
    EXPECT_EQ(inbox.CountMessage(), 1);

    service.Stop();
    web->answers.clear();
    // Cleared so that the 16 checked below has to be worked out again from the loaded messages.
    App::Config().lastmessageid = 0;
    inbox.LoadMessages(Ok(), Failed());
    EXPECT_EQ(Heard(), "ok") << "from the stored copy";
    EXPECT_EQ(inbox.GetLastMessageId(), 16);
}

TEST_F(WebService, TheInventoryAnswersOnceWhenBothPartsHaveEnded) {
    service.Context().orders.Enter(
        {.id = "paid", .player = me, .store = service::Store::Facebook, .itemKey = "pack"});
    service.Context().records.Put(protocol::table::PayVaultItems, "pack", {{"Channel", QString("FBC")}});
    ShopVault& vault = PIO::Vault();
    // One part fails while the other loads: there is a single answer, the failure, but the loaded
    // part is kept.
    web->answers["POST /orders"] = {500};
    vault.LoadInventory("orders", me, true, true, Ok(), Failed());
    EXPECT_EQ(Heard(), "failed");
    EXPECT_EQ(vault.payVaultInventories.size(), 1u);

    // The number 500 is read as text. Two entries share an id, and removing that id takes out one
    // of them.
    web->answers["POST /orders"] = {200, R"([{"id":"a","decrypted":"{\"itemVal\":500}"},{"id":"a"}])"};
    vault.LoadInventory("orders", me, true, true, Ok(), Failed());
    EXPECT_EQ(Heard(), "ok");
    EXPECT_EQ(vault.codaInventories.at(0).Item().itemVal, "500");
    vault.RemoveCodaInventory("a");
    EXPECT_EQ(vault.codaInventories.size(), 1u);

    web->answers["POST /orders"] = {200, "[]"};
    vault.LoadInventory("orders", me, true, false, Ok(), Failed());
    EXPECT_EQ(Heard(), "ok") << "no orders";
    EXPECT_TRUE(vault.codaInventories.empty());
}

TEST_F(WebService, ProductsAreNamedAndSortedAndFaultyOnesSkipped) {
    service::Records& records = service.Context().records;
    records.Clear(protocol::table::PayVaultItems);
    const auto add = [&](const QString& key, const QString& type, double price, double chips) {
        records.Put(protocol::table::PayVaultItems, key,
                    {{"Active", true},
                     {"Channel", QString("GPY")},
                     {"BaseCur", QString("IDR")},
                     {"BaseType", type},
                     {"BasePrice", price},
                     {"NetValVip", chips},
                     {"VipDay", 30}});
    };
    // Expected by price: c at 1, b at 2, a at 3. Cake is no known type, and at price 0 it would
    // come first if it were not skipped. With no chips, b is named by its days alone.
    add("a", "Vip", 3, 500);
    add("b", "Vip", 2, 0);
    add("c", "Chip", 1, 900);
    add("d", "Cake", 0, 1);
    PIO::Vault().LoadShopItems(Ok(), Failed());
    EXPECT_EQ(Heard(), "ok");
    QStringList names;
    for (const ShopItemData& item : PIO::Vault().shopItemDatas)
        names << item.ItemName;
    EXPECT_EQ(names.join('|'), "900 Chips|30 days VIP Premium|30 days VIP Premium + 500 Chips");
}

TEST(Security, TheSignInTokenSignsWholeSecondsAndTheId) {
    // The clock stands at 900 milliseconds past the second; cut and not rounded, the token begins
    // with 1700000000.
    const core::SteppedClock clock(QDateTime::fromMSecsSinceEpoch(1'700'000'000'900, Qt::UTC));
    EXPECT_EQ(Security::AuthString("gpé", "secret"),
              "1700000000:5b449010d5410efaa6b8ed9a05a6a7c6ca36ea7b099b6b6535aca48aecd290ef");
}

TEST(Security, TheCipherIsAes256CbcWithAFreshVector) {
    const QString pass(32, 'k');
    EXPECT_EQ(protocol::Decrypt(pass, QString(32, '0') + ":F40560883A70837DEFFE33E38FEF9960"), "hello");
    const QString key = *protocol::Encrypt(pass, pass);
    // 32 hex digits for the vector, the colon, and 96 for the data: 32 bytes are padded to 48, two
    // digits each.
    EXPECT_EQ(key.size(), 129);
    EXPECT_NE(key, protocol::Encrypt(pass, pass));
    EXPECT_EQ(protocol::Decrypt(pass, key), pass);
    EXPECT_FALSE(protocol::Decrypt(pass, "no colon"));
    EXPECT_FALSE(protocol::Encrypt("short", pass));
}

TEST(LegacyRecord, MovesUnderTheGameServicesNames) {
    DatabaseObject player{{"Golds", 5.0}, {"Online.Firstname", QString("Kept")}, {"Misc.Other", 1}};
    ASSERT_TRUE(LegacyRecord::ParseToObject(R"({"Chips": 12, "VipGold": "2026-05-01T07:00:00.000+07:00",
        "Misc": {"Adm": true, "LastBonus": "02/01/2026 03:04:05"},
        "Achievements": {"init1": 1, "Rank3": {"title": "Third", "maxStep": 2},
                         "small5dots16": {"progresses": [{"current": 4}]}, "Texas": {"tFUL": 6}}})",
                                            player));
    // 12 chips read plus the 5 golds the player had, which the text does not mention and so leaves
    // alone.
    EXPECT_EQ(player.GetDouble("Chips") + player.GetDouble("Golds"), 17);
    // Seven in the morning at +07:00 is midnight in UTC.
    EXPECT_EQ(player.GetDateTime("VipGold"), QDateTime({2026, 5, 1}, {0, 0}, Qt::UTC));
    EXPECT_EQ(player.GetString("Online.Firstname"), "Kept");
    // Misc is replaced whole: Other is gone, Adm is not taken over, and LastBonusStep is added.
    EXPECT_EQ(player.GetObject("Misc").Properties(), (QStringList{"LastBonus", "LastBonusStep"}));
    EXPECT_EQ(player.GetObject("Achievements.16small5dots").Properties(), QStringList{"progresses"});
    // Names change on the way: init1 becomes init, Rank3 becomes 03rank3 and small5dots16 becomes
    // 16small5dots, while Texas stays. The 0 in a path picks the first array element.
    for (const auto& [path, value] : {std::pair("init", 1),
                                      {"03rank3.maxStep", 2},
                                      {"16small5dots.progresses.0.current", 4},
                                      {"Texas.tFUL", 6}})
        EXPECT_EQ(player.GetObject("Achievements").GetInt(path), value) << path;

    // The last text has a good Chips value before its bad date, so a player changed step by step
    // would differ from this copy.
    const DatabaseObject before = player;
    for (const char* unreadable : {"[]", "oops", R"({"Chips": 1, "VipGold": "soon"})"})
        EXPECT_FALSE(LegacyRecord::ParseToObject(unreadable, player)) << unreadable;
    EXPECT_TRUE(player == before);
}

} // namespace
