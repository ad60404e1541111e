/*
 * Runs the server as a separate process and talks to it over its transport, so that start-up
 * failures, exit codes, error output and a sudden kill can be checked as well as answers.
 * ServerProgram starts the process and ends it cleanly on request, while RandomFrames adds
 * generators of random values, arguments and damaged frames. In the last test an honest player
 * keeps her seat while such frames arrive on other links, and her seat, her chips and the exit
 * then show whether they did harm.
 */
#include "core/Random.h"
#include "protocol/Operations.h"
#include "protocol/Wire.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "service/rewards/RewardRoom.h"
#include "support/Nonsense.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace {

using namespace protocol;
using support::WaitFor;
using testing::HasSubstr;

class ServerProgram : public testing::Test {
protected:
    ServerProgram() { server.Start(); }

    // Runs a second server to its end and returns what it wrote on its error output. It is for
    // launches that must fail: one that did start would run on until the wait gave up. EXPECT is
    // used since ASSERT cannot return from a function with a result.
    static std::string FailureOf(const QString& data, int port) {
        QProcess second;
        support::ServerProcess::Launch(second, data, port);
        second.waitForFinished();
        EXPECT_EQ(second.exitCode(), 1);
        return second.readAllStandardError().toStdString();
    }

    // A sanitizer's report would be on the error output.
    void ExpectCleanExit() {
        // On Unix this sends SIGTERM. A process that died of the signal would report CrashExit, so
        // NormalExit with code 0 means that the server caught it and left its loop by itself.
        server.process.terminate();
        ASSERT_TRUE(server.process.waitForFinished());
        EXPECT_EQ(server.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.process.exitCode(), 0);
        EXPECT_EQ(server.process.readAllStandardError().toStdString(), "");
    }

    support::ServerProcess server;
};

TEST_F(ServerProgram, SaysWhyItCannotStartAndStopsWhenAsked) {
    // Nothing has made this folder yet, so its absence afterwards shows that a server refused its
    // port leaves no data behind.
    const QString other = server.folder.filePath("other");
    EXPECT_THAT(FailureOf(other, server.Transport()->BaseUrl().port()),
                HasSubstr("Cannot listen on 127.0.0.1:"));
    EXPECT_FALSE(QFile::exists(other));
    // Port 0 lets the system choose a free one, so only the data folder, held by the running
    // server, can be the reason here.
    EXPECT_THAT(FailureOf(server.folder.path(), 0), HasSubstr("is in use"));

    // Both are kept until the end of the test, so the server is asked to stop with a player still
    // seated.
    const auto ann = server.SignIn();
    const auto seat = ann->Join("lobbychat", "lobby");
    ExpectCleanExit();
}

// Not a test of the fixture, whose constructor would start the server before its options could be
// set.
TEST(ServerProgramMode, SaysLoudlyThatItRunsInDevelopmentMode) {
    support::ServerProcess server;
    server.options = {"--development"};
    server.Start();
    server.process.terminate();
    ASSERT_TRUE(server.process.waitForFinished());
    EXPECT_THAT(server.process.readAllStandardError().toStdString(), HasSubstr("DEVELOPMENT MODE"));
}

TEST_F(ServerProgram, KeepsAConfirmedCreditWhenKilledAndTakesItsAppsBack) {
    support::TestPlayer ann(
        server.Transport(), [](const auto& condition) { return WaitFor(condition); }, "Ann");
    const auto rewards = ann.JoinRewardRoom();
    // The claim must be confirmed before the kill, since only a confirmed credit is promised to
    // last.
    ASSERT_TRUE(support::Granted(rewards->Claim<protocol::rewards::ClaimFreeChips>()));

    server.Kill();
    EXPECT_TRUE(WaitFor([&] { return !rewards->connection->Connected(); }));
    EXPECT_THAT([&] { ann.JoinRewardRoom(); }, testing::ThrowsMessage<std::runtime_error>("NetworkIssue"));
    EXPECT_TRUE(ann.Post("messages/get").IsConnectionError());

    server.Start();
    // A second claim is refused, so the claim itself was kept, and the balance below equals one
    // welcome gift: neither lost nor given twice.
    EXPECT_FALSE(support::Granted(ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>()));
    EXPECT_EQ(ann.Load("PlayerObjects", {ann.id}).at(0).GetDouble("Chips"), service::WelcomeChips);
}

// Frames that range from noise to well-formed requests with the right names and the wrong values.
class RandomFrames : public ServerProgram {
protected:
    // Both ends of the range can be drawn, hence the minus one. The list must not be empty.
    const QString& OneOf(const QStringList& texts) { return texts[random.Int(0, int(texts.size()) - 1)]; }

    // Cases 6 and 7 nest and can be drawn only at depths 0 to 2, so a value at depth 3 is always a
    // plain one and the recursion ends. Cases 3 to 5 fall to the default, which makes words the
    // commonest result.
    DatabaseValue Value(int depth) {
        switch (random.Int(0, depth < 3 ? 7 : 5)) {
        case 0: return std::array{-1, 0, 1, 50, INT_MAX, INT_MIN}[random.Int(0, 5)];
        case 1: return random.Real(-1e300, 1e300);
        case 2: return random.Chance(0.5);
        case 6: return Arguments(depth + 1);
        case 7: return DatabaseArray{Value(depth + 1), Value(depth + 1)};
        default: return OneOf(words);
        }
    }

    // At the top each of the 25 names is nearly always present, so that requests get past checks
    // for missing arguments; nested objects hold about five, which keeps frames small.
    DatabaseObject Arguments(int depth = 0) {
        DatabaseObject arguments;
        for (const char* name :
             {"table",   "key",       "keys",  "index",  "value", "limit",    "offset",   "list",     "data",
              "changed", "overwrite", "lock",  "type",   "id",    "criteria", "roomData", "joinData", "group",
              "board",   "start",     "count", "filter", "score", "provider", "arguments"})
            if (random.Chance(depth == 0 ? 0.9 : 0.2))
                arguments.Set(name, Value(depth));
        return arguments;
    }

    // Overwrites up to 30 bytes, perhaps the same one twice, and sometimes cuts the frame short,
    // even to nothing. The frame given must not be empty.
    QByteArray Damaged(QByteArray frame) {
        for (int hits = random.Int(1, 30); hits > 0; --hits)
            frame[random.Int(0, int(frame.size()) - 1)] = char(random.Int(0, 255));
        return random.Chance(0.3) ? frame.first(random.Int(0, int(frame.size()))) : frame;
    }

    // Signs the player in over a link of its own and returns the session from the reply, so that
    // hand-made requests can carry a valid one. The result is empty if no reply comes in time.
    QString SessionOf(const support::TestPlayer& player) {
        const auto link = server.Transport()->OpenLink();
        QString session;
        link->received.Add(link.get(), [&](const QByteArray& bytes) {
            session = std::get<Reply>(DecodeFrame(bytes)).result.GetString("session");
        });
        link->Send(EncodeFrame(
            Request{1,
                    operation::Authenticate,
                    {},
                    {{"gameId", "zorvella"},
                     {"connectionId", "facebook"},
                     {"device", player.deviceKey},
                     {"arguments", Pack(QStringList{"accessToken", player.session.accessToken})}}}));
        WaitFor([&] { return !session.isEmpty(); });
        return session;
    }

    // The fixed seed gives the same sequence of draws in every run.
    core::Random random{1};
    QStringList words{"",
                      ".",
                      "a.b",
                      "%1",
                      "' OR 1=1 --",
                      "0",
                      "11001",
                      "ByActive",
                      "Chips",
                      "qiuqiu",
                      "AI1001",
                      "Level",
                      "lobby",
                      "iorwd",
                      "4CardN",
                      "Gaple",
                      table::PlayerObjects,
                      table::FriendObjects,
                      table::RoomObjects};
};

TEST_F(RandomFrames, LeaveEverybodyElseServed) {
    using namespace operation;
    const QStringList operations{Authenticate,  ListRooms,    JoinRoom,       Load,
                                 LoadRange,     Save,         Delete,         RefreshVault,
                                 UseBuyInfo,    Achievements, LeaderboardTop, LeaderboardNeighbourhood,
                                 LeaderboardSet};
    namespace common = protocol::common;
    namespace qiuqiu = protocol::qiuqiu;
    QStringList messages;
    for (const protocol::MessageSpec* spec :
         {&common::Buy, &common::Rebuy, &common::Stand, &common::Say, &common::AskFriend, &common::Suspend,
          &common::PlayMiniGame, &qiuqiu::Raise, &qiuqiu::Arrange, &qiuqiu::ChooseRule})
        messages << spec->Type();
    const auto ann = server.SignIn(), eve = server.SignIn("Eve");
    // Real ids let random arguments reach existing records. They can be added only after both
    // players have signed in.
    words << ann->id << eve->id;
    ann->JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>();
    const auto seat = ann->Join("11001", "4CardN", {{"Level", "0"}});
    // The random requests go out as Eve, so nothing in them should be able to touch what Ann owns.
    const QString session = SessionOf(*eve);

    int answers = 0;
    // 200 links of 20 frames make 4000, of which about 320 are damaged.
    for (int connection = 0; connection < 200; ++connection) {
        const auto link = server.Transport()->OpenLink();
        bool closed = false;
        link->closed.Add(link.get(), [&] { closed = true; });
        link->received.Add(link.get(), [&](const QByteArray&) { ++answers; });
        const bool atTable = random.Chance(0.3);
        if (atTable)
            link->Send(EncodeFrame(Request{1, JoinRoom, session, {{"id", "11001"}, {"type", "4CardN"}}}));
        for (int count = 0; count < 20; ++count) {
            const QByteArray frame =
                atTable ? EncodeFrame(support::Nonsense(OneOf(messages), random, words))
                        : EncodeFrame(Request{count, OneOf(operations), session, Arguments()});
            link->Send(random.Chance(0.08) ? Damaged(frame) : frame);
        }
        // This is no encoded frame, and the server must answer it by closing the link. Waiting for
        // that also ends one connection before the next begins.
        link->Send("the end");
        ASSERT_TRUE(WaitFor([&] { return closed; }));
    }

    // Without this, a server that dropped every link unread would pass the checks below.
    EXPECT_GT(answers, 1000);
    seat->Ask<protocol::common::Ping>(protocol::common::Pong);
    EXPECT_EQ(ann->Load(table::PlayerObjects, {ann->id}).at(0).GetDouble("Chips"), service::WelcomeChips);
    EXPECT_FALSE(ann->Load(table::PlayerObjects, {eve->id}).at(0).Contains("Chips"));
    ExpectCleanExit();
}

} // namespace
