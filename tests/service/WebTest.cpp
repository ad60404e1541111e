#include "protocol/Cipher.h"
#include "support/TestService.h"

#include <QJsonDocument>

namespace service {
namespace {

using protocol::HttpRequest;
using Records = platform::PlayerDatabase::Records;
using support::TestPlayer;

class Web : public support::ServiceTest {
protected:
    static HttpResponse Get(TestPlayer& from, const QString& path, const TextMap& headers = {}) {
        return from.Fetch({"GET", from.network.BaseUrl() + path, headers});
    }
    static QJsonDocument Json(const HttpResponse& response) { return QJsonDocument::fromJson(response.body); }

    TextMap KeyHeader() {
        const QString pass = ann.network.Config().GetString("accountpass");
        return {{"Key", protocol::Encrypt(pass, pass).value()}};
    }

    QString OverwriteOwnRecord() {
        const Records records{
            ann.Load("PlayerObjects", {ann.id}).at(0).Set("Chips", 9e12).Set("Misc.Adm", true)};
        return ann
            .Await<Records>([&](auto done) {
                ann.client->GetDatabase().SaveChanges(records, {false, true}, done);
            })
            .error.code;
    }

    TestPlayer& ann = service.SignIn("Ann Lee");
    TestPlayer& bob = service.SignIn("Bob");
};

TEST_F(Web, ServesEveryConfigurationKeyWithAnAddressThatLeadsBack) {
    const QJsonObject config = Json(Get(ann, "config")).object();
    EXPECT_EQ(config.size(), 54 + 1);
    EXPECT_EQ(config["appauth"].toString().size(), 20);
    const auto post = [&](const char* key) {
        return Json(ann.Fetch(HttpRequest::Post(config["domain"].toString() + config[key].toString())));
    };
    EXPECT_EQ(post("messageurl")[0]["id"].toInt(), 1);
    EXPECT_EQ(post("releaseurl")[0]["ver"].toString(), 'v' + config["appver"].toString());
    EXPECT_EQ(ann.Post("messages/get", {{"lastid", "1"}}).body, "[]");
    EXPECT_TRUE(ann.Fetch({"GET", QUrl("https://example.org/config")}).IsConnectionError());
}

TEST_F(Web, ServesPagesAndPicturesAndNoOtherFile) {
    for (const char* page : {"privacy.html", "terms.html", "kalmonet.html"})
        EXPECT_TRUE(Get(ann, QString("pages/") + page).body.contains("</html>")) << page;
    for (const char* path : {"pages/../lang_en.json", "pages/..%2Flang_en.json", "pages/", "graph/1/picture"})
        EXPECT_EQ(Get(ann, path).status, 404) << path;
    EXPECT_TRUE(Get(bob, "graph/" + ann.session.profile.id + "/picture?width=50&height=60")
                    .body.contains(">A</text>"));

    platform::Achievements& achievements = ann.client->GetAchievements();
    ann.Await<>([&](auto done) { achievements.Refresh(done); });
    ASSERT_EQ(achievements.MyAchievements().size(), 17u);
    for (const auto& achievement : achievements.MyAchievements()) {
        EXPECT_EQ(achievement.description.count('~'), 5);
        EXPECT_TRUE(ann.Fetch({"GET", achievement.imageUrl}).body.startsWith("\x89PNG")) << achievement.id;
    }
}

TEST_F(Web, ShowsADeviceOnlyItsOwnProfiles) {
    platform::ProfileClient& profiles = bob.network.Profiles();
    const auto create = [&](const QString& name) {
        return bob.Await<platform::LocalProfile>([&](auto done) { profiles.Create("fb", name, done); });
    };
    EXPECT_EQ(create(" ~ ").error.message, "Please enter a name");
    EXPECT_EQ(create("Zoë & co+%").value.name, "Zoë & co+%");
    const auto listed =
        bob.Await<std::vector<platform::LocalProfile>>([&](auto done) { profiles.List("fb", done); });
    ASSERT_EQ(listed.value.size(), 2u);
    EXPECT_EQ(listed.value[0].name, "Bob");
    EXPECT_EQ(bob.Await<platform::ProfileSession>(
                     [&](auto done) { profiles.SignIn("fb", ann.session.profile.id, done); })
                  .error.code,
              "AccessDenied");

    EXPECT_EQ(Json(Get(ann, "graph/me?access_token=" + ann.session.accessToken))["last_name"].toString(),
              "Lee");
    EXPECT_EQ(Get(ann, "graph/me?access_token=" + ann.id).status, 401);
}

TEST_F(Web, MovesALegacyAccountOnceAndFromItsOwnCopy) {
    context.legacy.Add(ann.id,
                       QJsonDocument::fromJson(R"({"Chips": 7000, "VipGold": "2026-04-01T10:00:00.000Z",
        "Misc": {"Adm": true, "LastBonusStep": 2}, "Achievements": {"init1": 1, "Exp": 3000, "Small5": 4,
        "Rank3": {"progresses": [{"current": 1, "goals": 1, "chips": 80}]}, "small5dots16": {"title": "Five"}}})")
                           .object());
    const QString exists = "account/player/exists/" + ann.id;
    EXPECT_EQ(OverwriteOwnRecord(), "AccessDenied");
    EXPECT_EQ(Get(ann, exists).status, 401);
    EXPECT_EQ(Get(bob, exists, KeyHeader()).status, 403);
    EXPECT_EQ(Get(ann, "account/player").status, 401);
    EXPECT_EQ(Json(Get(bob, "account/player/exists/" + bob.id, KeyHeader()))["recover"].toInt(-1), 0);

    const TextMap bearer{
        {"Authorization", "Bearer " + Json(Get(ann, exists, KeyHeader()))["accessToken"].toString()}};
    EXPECT_EQ(Json(Get(ann, "account/player", bearer))["Chips"].toInt(), 7000);
    ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>();
    EXPECT_EQ(OverwriteOwnRecord(), "");
    EXPECT_FALSE(support::Granted(ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>()))
        << "a second welcome";
    const DatabaseObject moved = context.accounts.Load(ann.id);
    EXPECT_EQ(moved.GetDouble("Chips"), 7000);
    EXPECT_EQ(moved.GetString("Online.Firstname"), "Ann");
    EXPECT_EQ(moved.GetInt("Misc.LastBonusStep"), 2);
    EXPECT_EQ(moved.GetInt("Achievements.init"), 1);
    EXPECT_EQ(moved.GetInt("Achievements.Small5"), 4);
    EXPECT_EQ(moved.GetString("Achievements.16small5dots.title"), "Five");
    EXPECT_TRUE(context.accounts.IsVip(ann.id));
    EXPECT_FALSE(context.accounts.IsAdmin(ann.id));
    EXPECT_EQ(context.achievements.Claim(ann.id, "03rank3", 0).chips.after, 7000 + 3 * 80)
        << "a VIP's reward";

    // Even when the app's delete never arrives.
    EXPECT_EQ(OverwriteOwnRecord(), "AccessDenied");
    EXPECT_EQ(Json(Get(ann, exists, KeyHeader()))["recover"].toInt(-1), 0);
    EXPECT_TRUE(ann.Fetch({"DELETE", ann.network.AccountUrl() + "/player", bearer}).Succeeded());
    EXPECT_EQ(Get(ann, "account/player", bearer).status, 401);
}

TEST_F(Web, GivesARouteItsFormItsCapturesAndTheCallingPlayer) {
    Router router(context);
    router.Add("POST", "tickets/*", [](const WebRequest& request) {
        request.context.accounts.Credit(request.Player(), Currency::Chips, 1);
        request.RequireOwner(request.Field("owner"));
        return TextResponse(request.captures[0] + '|' + request.form.file->fileName + '|' +
                            request.form.file->bytes);
    });
    const auto post = [&](const QString& owner, const QByteArray& bytes) {
        HttpRequest request = HttpRequest::Post(
            QUrl("http://host/tickets/a%2Fb"),
            {{{"owner", owner}}, protocol::FormFile{"photo", "\"x\r\n.png", "file", bytes}});
        request.headers.Set(protocol::DeviceKeyHeader, ann.deviceKey);
        return router.Handle(request);
    };
    EXPECT_EQ(post(ann.id, "\r\n--\r\n\r\n").body, "a/b|\"x\r\n.png|\r\n--\r\n\r\n");
    EXPECT_EQ(post(bob.id, "").status, 403);
    EXPECT_EQ(post(ann.id, QByteArray(protocol::MaxBodyBytes, 'x')).status, 413);
    EXPECT_EQ(service.Chips(ann.id), 1);
}

} // namespace
} // namespace service
