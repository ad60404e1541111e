/*
 * Checks whom the service lets in and what it then lets them see and change. The tests act through
 * the clients of two signed-in players, Ann and Bob, and look into the service's own context to
 * see what it really holds. They cover proofs of identity, the life of tokens, refused writes,
 * hidden details and calls cut off when the service stops. The clock is moved by hand, so days of
 * suspension or idleness pass at once.
 */
#include "protocol/DevelopmentAccounts.h"
#include "protocol/Secrets.h"
#include "support/TestService.h"

using namespace protocol::literals;

namespace service {
namespace {

using Records = platform::PlayerDatabase::Records;
using namespace protocol::table;

class Access : public support::ServiceTest {
protected:
    // Signs in on the given device with whatever proof the test hands over, which need not belong
    // to that device's player. Returns the error code, empty when the sign-in succeeded.
    QString AuthenticationError(support::TestPlayer& device, const QString& connection,
                                const TextMap& arguments, const QString& game = "zorvella") {
        return device
            .Await<std::shared_ptr<platform::GameClient>>(
                [&](auto done) { device.network.Game().Authenticate(game, connection, arguments, done); })
            .error.code;
    }

    // Builds a proof of the form time:signature, where the signature covers both the time and the
    // player, so neither can be swapped afterwards. The age is in seconds: 2 * 24 * 3600 dates the
    // proof two days back, and a negative age puts it in the future. Another context signs with
    // that service's secret instead.
    TextMap Signed(const QString& player, qint64 age = 0, Context* by = nullptr) {
        const QString time = QString::number(core::UtcNow().toSecsSinceEpoch() - age);
        const QString secret =
            QByteArray::fromBase64((by ? by : &context)->config.Text("appauth").toLatin1());
        return {{"userId", player}, {"auth", time + ':' + protocol::Sign(secret, time + ':' + player)}};
    }

    // Ann proves herself through facebook in these tests and Bob through playgames. The database
    // below is that of Ann's client, so calls on it are made as Ann, and it must be declared after
    // her.
    support::TestPlayer& ann = service.SignIn("Ann Lee");
    support::TestPlayer& bob = service.SignIn("Bob", "gp");
    platform::PlayerDatabase& database = ann.client->GetDatabase();
};

TEST_F(Access, SignsAProfileInOnlyWithProofAndFromItsOwnDevice) {
    const TextMap token{{"accessToken", ann.session.accessToken}};
    EXPECT_EQ(AuthenticationError(ann, "facebook", token), "");
    EXPECT_EQ(AuthenticationError(bob, "playgames", Signed(bob.id)), "");

    // The proofs here and on the next line are genuine but come from the other player's device.
    EXPECT_EQ(AuthenticationError(bob, "facebook", token), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(ann, "playgames", Signed(bob.id)), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(bob, "playgames", Signed(bob.id, 2 * 24 * 3600)), "InvalidAuth");
    // Bob's id is paired with the auth entry signed for Ann, so the signature does not fit the
    // name.
    EXPECT_EQ(AuthenticationError(bob, "playgames", {{"userId", bob.id}, Signed(ann.id)[1]}), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(ann, "facebook", {{"accessToken", ann.id + ".00"}}), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(ann, "elsewhere", token), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(ann, "facebook", token, "another game"), "InvalidAuth");
}

TEST_F(Access, LetsADevelopmentAccountInOnlyWhereTheServiceRunsInDevelopment) {
    const QString developer = protocol::DevelopmentAccounts[0].ConnectId();
    // The proof is correctly signed, so it is the mode of this service that refuses it.
    EXPECT_EQ(AuthenticationError(ann, "playgames", Signed(developer)), "InvalidAuth");

    // A second service on the same clock, with a secret of its own: proofs for it must be signed
    // with its context, and one signed by the first service is refused at the end.
    support::TestService development(clock, {}, ServiceMode::development);
    support::TestPlayer& cat = development.SignIn("Cat");
    support::TestPlayer& dan = development.SignIn("Dan", "gp");
    Context& other = development.Context();
    EXPECT_EQ(AuthenticationError(cat, "playgames", Signed(developer, 0, &other)), "");
    EXPECT_EQ(AuthenticationError(dan, "playgames", Signed(developer, 0, &other)), "");
    EXPECT_EQ(other.profiles.Find(developer)->name, "Ardi Tester");
    // Any other player still needs a profile made on the device, and a development account its proof.
    EXPECT_EQ(AuthenticationError(cat, "playgames", Signed(dan.id, 0, &other)), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(cat, "playgames", Signed("fb900000000000199", 0, &other)), "InvalidAuth");
    EXPECT_EQ(AuthenticationError(cat, "playgames", Signed(developer)), "InvalidAuth");
}

TEST_F(Access, ReadsATokensTimeBeyond32Bits) {
    // Moves the date on by 2147483647 seconds, some 68 years, so that the seconds since 1970 no
    // longer fit a signed 32-bit number.
    clock.SkipDate(std::numeric_limits<int>::max());
    EXPECT_EQ(AuthenticationError(bob, "playgames", Signed(bob.id)), "");
    // A proof dated two days ahead is refused just as an old one is.
    EXPECT_EQ(AuthenticationError(bob, "playgames", Signed(bob.id, -2 * 24 * 3600)), "InvalidAuth");
}

TEST_F(Access, KeepsASuspendedPlayerOutUntilTheEnd) {
    context.accounts.Suspend(bob.id, core::UtcNow().addDays(1));
    EXPECT_EQ(AuthenticationError(bob, "playgames", Signed(bob.id)), "AccessDenied");
    // Bob had signed in before the suspension, so the session he already holds must not get him
    // into a room either.
    EXPECT_ANY_THROW(bob.JoinRewardRoom());
    clock.SkipDate(24 * 3600);
    // Signed anew after the skip, so that the proof's own age cannot be what decides.
    EXPECT_EQ(AuthenticationError(bob, "playgames", Signed(bob.id)), "");
}

TEST_F(Access, RefusesEveryCallAfterLogout) {
    const QString accessToken = ann.session.accessToken;
    ASSERT_EQ(context.profiles.ReadToken(TokenKind::Access, accessToken), ann.id);
    // Counts the rows in the table itself, since the sessions' tokens are not at hand to be read
    // one by one.
    const auto sessions = [&](const QString& player) {
        return context.database
            .Scalar("SELECT COUNT(*) FROM tokens WHERE player = ? AND kind = ?",
                    {player, int(TokenKind::Session)})
            .toInt();
    };
    // Without a session to begin with, the count of zero after logout would prove nothing. Bob's
    // count is taken too, to show that only Ann's tokens go.
    ASSERT_GT(sessions(ann.id), 0);
    const int bobsSessions = sessions(bob.id);
    ann.client->Logout();
    EXPECT_EQ(ann.Await<DatabaseObject>([&](auto done) { database.LoadMyPlayerObject(done); }).error.code,
              "InvalidAuth");
    EXPECT_ANY_THROW(ann.JoinRewardRoom());
    // The service forgets the tokens too, so that a copy of one opens nothing.
    EXPECT_EQ(context.profiles.ReadToken(TokenKind::Access, accessToken), "");
    EXPECT_EQ(sessions(ann.id), 0) << "the session's token still opens the service";
    EXPECT_EQ(context.profiles.ReadToken(TokenKind::Access, bob.session.accessToken), bob.id);
    EXPECT_EQ(sessions(bob.id), bobsSessions);
}

TEST_F(Access, ATokenEndsAfterAPlaySessionWithoutUseAndLastsWhileUsed) {
    Profiles& profiles = context.profiles;
    const QString token = profiles.MakeToken(TokenKind::Session, ann.id);
    // A token opens only what its kind is for: a session's token is not accepted as an access
    // token.
    EXPECT_EQ(profiles.ReadToken(TokenKind::Access, token), "");
    for (int use = 0; use < 3; ++use) {
        // Three uses, each a minute before the idle limit, add up to far more than one limit, so
        // the token lasts only if each reading renews it.
        clock.Advance(Profiles::TokenIdleSeconds - 60);
        EXPECT_EQ(profiles.ReadToken(TokenKind::Session, token), ann.id) << use;
    }
    clock.Advance(Profiles::TokenIdleSeconds + 1);
    EXPECT_EQ(profiles.ReadToken(TokenKind::Session, token), "");
    EXPECT_EQ(profiles.ReadToken(TokenKind::Session, ""), "");
}

TEST_F(Access, AnEndedSessionRefusesItsClientAndSaysSo) {
    int ended = 0;
    const core::Trackable listener;
    ann.client->sessionEnded.Add(&listener, [&] { ++ended; });
    // A call that works first shows that the session was good, so the refusal below comes from the
    // deleted tokens.
    EXPECT_TRUE(ann.Await<DatabaseObject>([&](auto done) { database.LoadMyPlayerObject(done); })
                    .error.code.isEmpty());
    // As when it has not been used for too long, or was ended from elsewhere.
    context.database.Execute("DELETE FROM tokens WHERE player = ?", {ann.id});
    EXPECT_EQ(ann.Await<DatabaseObject>([&](auto done) { database.LoadMyPlayerObject(done); }).error.code,
              "InvalidAuth");
    EXPECT_EQ(ended, 1);
}

TEST_F(Access, RefusesEveryWriteToWhatTheServiceKeeps) {
    service.SetChips(ann.id, 100);
    service.SetChips(bob.id, 100);
    // Each entry would enrich or promote a player if it were let through.
    const std::pair<QString, protocol::DatabaseValue> writes[] = {{"Chips", 1e9},
                                                                  {"Golds", 1e9},
                                                                  {"Achievements.Exp", 1e9},
                                                                  {"VipGold", core::UtcNow().addYears(1)},
                                                                  {"Misc.Adm", true}};
    // Ann's own record is among them: being its owner gives her no right to write it directly.
    const std::pair<QString, QString> targets[] = {
        {PlayerObjects, ann.id}, {PlayerObjects, bob.id}, {AIObjects, "AI1001"}, {RoomObjects, "L0"},
        {OnlineObjects, ann.id}, {PayVaultItems, "pack"}, {"Messages", "1"}};
    for (const auto& [table, key] : targets) {
        // Some keys may have no record yet, hence LoadOrNew. The copy is compared with the stored
        // record after all ten saves and the deletion have been tried.
        const DatabaseObject before = context.records.LoadOrNew(table, key);
        for (const auto& [path, value] : writes)
            for (const bool overwrite : {false, true}) {
                // Starts from a fresh copy each time, so that one attempt changes one path only
                // and leaves the reference untouched.
                const Records records{DatabaseObject(before).Set(path, value)};
                const auto saved = ann.Await<Records>(
                    [&](auto done) { database.SaveChanges(records, {.fullOverwrite = overwrite}, done); });
                EXPECT_EQ(saved.error.code, "AccessDenied") << table << ' ' << path;
            }
        EXPECT_EQ(ann.Await<>([&](auto done) { database.DeleteKeys(table, {key}, done); }).error.code,
                  "AccessDenied");
        EXPECT_TRUE(context.records.LoadOrNew(table, key) == before) << table;
    }
}

TEST_F(Access, ShowsOthersARecordWithoutItsPrivateDetails) {
    ann.JoinRewardRoom()->Claim<protocol::rewards::Register>("name"_f = QString("ann"),
                                                             "email"_f = QString("ann@example.org"));
    EXPECT_EQ(ann.Load(PlayerObjects, {ann.id}).at(0).GetString("Online.Email"), "ann@example.org");

    // A key without a record is left out of the answer without an error, and the others keep the
    // order asked for: Ann at 0, AI1001 at 1.
    const Records seen = bob.Load(PlayerObjects, {"nobody", ann.id, "AI1001"});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Key(), ann.id);
    EXPECT_EQ(seen[0].GetString("Online.Lastname"), "Lee");
    EXPECT_FALSE(seen[0].Contains("Online.Email"));
    EXPECT_FALSE(seen[0].Contains("Chips"));
    // The chips of a computer player are shown, unlike Ann's above.
    EXPECT_GT(seen[1].GetDouble("Chips"), 0);
    EXPECT_ANY_THROW(bob.Load("Messages", {"1"}));
}

TEST_F(Access, ListsTenLevelsInOrderThatANewPlayerCanAfford) {
    const Records levels =
        ann.Await<Records>([&](auto done) { database.LoadRange(RoomObjects, "ByActive", true, 50, done); })
            .value;
    // Up to 50 were asked for, so ten is the full number and not a cut.
    ASSERT_EQ(levels.size(), 10u);
    for (int level = 1; level < 10; ++level) {
        EXPECT_EQ(levels[level].GetString("Level").toInt(), level);
        EXPECT_GT(levels[level].GetDouble("BuyCus"), levels[level - 1].GetDouble("BuyCus"));
        // The upper bound of one level's experience already counts as the next level, so the
        // levels leave no gap between them.
        EXPECT_EQ(LevelOf(levels[level - 1].GetDouble("ExpMax")), level);
    }
    EXPECT_GE(WelcomeChips, 50 * levels[0].GetDouble("BuyQiuQiu"));
}

TEST_F(Access, FailsWaitingCallsWhenTheServiceGoesAndDropsThoseOfAnOwnerWhoHasGone) {
    auto owner = std::make_unique<core::Trackable>();
    // Neither callback may run once the owner has gone, so both fail the test.
    database.LoadMyPlayerObject({owner.get(), [](auto) { FAIL(); }, [](auto) { FAIL(); }});
    owner.reset();
    const auto lost = ann.Await<DatabaseObject>([&](auto done) {
        database.LoadMyPlayerObject(done);
        // Stopped straight after the call is made, so that the call is still waiting. It must end
        // with an error, or Await would have nothing to return.
        service.Stop();
    });
    EXPECT_EQ(lost.error.code, "NetworkIssue");
    EXPECT_TRUE(ann.Post("messages/get").IsConnectionError());
}

} // namespace
} // namespace service
