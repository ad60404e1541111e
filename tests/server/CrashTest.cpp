#include "service/Service.h"
#include "support/QiuQiuBot.h"
#include "support/ServerProcess.h"
#include "support/StorePurchase.h"

#include <gmock/gmock.h>

#include <csignal>
#include <list>

namespace {

using service::WelcomeChips;
using support::StorePurchase;
using support::TestPlayer;
using testing::AnyOf;

constexpr int KillCount = 20;
// The kills run in shards side by side, each with a server of its own, so that they do not set the length of
// the test run.
constexpr int ShardCount = 10;
constexpr int GamblerCount = 5;
constexpr double Gift = 1e6;

double ChipsOf(TestPlayer& reader, const QStringList& players) {
    double sum = 0;
    for (const auto& record : reader.Load("PlayerObjects", players))
        sum += record.GetDouble("Chips");
    return sum;
}

// A new player who buys chips and passes some on as fast as the server answers, noting what it confirmed.
class Shopper {
public:
    explicit Shopper(support::ServerProcess& server)
        : buyer(server.SignIn()), receiver(server.SignIn("Bob")) {
        buyer->JoinRewardRoom()->Ask("FREECHIPS");
    }

    void TradeUntilCutOff() try {
        for (;;) {
            const StorePurchase purchase = StorePurchase::Buy(*buyer);
            if (!purchase.record.isEmpty())
                paid.insert(purchase.Field("orderId"));
            credited += purchase.Redeem(*buyer).endsWith("credit");
            sent += buyer->JoinRewardRoom()->Ask("SENDCHIPS", receiver->id, Gift).GetBool(0);
        }
    } catch (const std::runtime_error&) {
    }

    // The one request that was under way may or may not have taken effect.
    void ExpectNothingLostOrDoubled() {
        const auto bought = [this] {
            return (ChipsOf(*buyer, {buyer->id, receiver->id}) - WelcomeChips) / StorePurchase::Chips;
        };
        EXPECT_THAT(bought(), AnyOf(credited, credited + 1));
        EXPECT_THAT(ChipsOf(*buyer, {receiver->id}) / Gift, AnyOf(sent, sent + 1));
        for (const StorePurchase& purchase : StorePurchase::Pending(*buyer)) {
            paid.insert(purchase.Field("orderId"));
            purchase.Redeem(*buyer);
        }
        EXPECT_EQ(bought(), paid.size());
    }

    int credited = 0;

private:
    std::unique_ptr<TestPlayer> buyer;
    std::unique_ptr<TestPlayer> receiver;
    std::set<QString> paid;
    int sent = 0;
};

class Crashes : public testing::TestWithParam<int> {
protected:
    Crashes() {
        EnrichComputers();
        server.Start();
        for (auto& gambler : gamblers) {
            gambler = server.SignIn();
            gambler->JoinRewardRoom()->Ask("FREECHIPS");
            atTheTable << gambler->id;
        }
    }

    // The house tops up a computer player who runs short, which would spoil the sum.
    void EnrichComputers() {
        service::Service offline(server.folder.path());
        for (const QString& id : atTheTable)
            offline.GetContext().accounts.Credit(id, service::Currency::Chips, 1e9);
    }

    void PlayUntil(const QString& type) {
        const core::Trackable listener;
        bool heard = false;
        for (const auto& gambler : gamblers)
            bots.emplace_back(*gambler, "11001", random, 0.6).heard.Add(&listener, [&](const auto& message) {
                heard |= message.Type() == type;
            });
        ASSERT_TRUE(support::WaitFor([&] { return heard; })) << type.toStdString();
    }

    support::ServerProcess server;
    core::Random random{7 + std::uint64_t(GetParam())};
    QStringList atTheTable = service::ComputerPlayers::Ids();
    std::array<std::unique_ptr<TestPlayer>, GamblerCount> gamblers;
    std::list<support::QiuQiuBot> bots;
};

TEST_P(Crashes, LoseNoCreditDoubleNoneAndStrandNoChips) {
    // The server runs on wall time, so only a few kills wait for the later stages of a round, one in each
    // shard.
    const std::map<int, QString> lateMoments{{2, "bli"}, {5, "fol"}, {9, "stp"}, {13, "bli"}, {16, "win"}};
    const double chipsInPlay = ChipsOf(*gamblers[0], atTheTable);
    int purchases = 0;

    for (int kill = GetParam(); kill < KillCount && !HasFailure(); kill += ShardCount) {
        SCOPED_TRACE(kill);
        Shopper shopper(server);
        PlayUntil(lateMoments.contains(kill) ? lateMoments.at(kill) : "joi");
        if (random.Chance(0.5))
            bots.front().StandUp();
        const core::Trackable killer;
        core::Clock::Current().After(random.Real(0, 0.3), &killer, [this] { server.Kill(); });
        shopper.TradeUntilCutOff();
        ASSERT_EQ(server.process.exitCode(), SIGKILL);
        bots.clear();

        server.Start();
        shopper.ExpectNothingLostOrDoubled();
        EXPECT_EQ(ChipsOf(*gamblers[0], atTheTable), chipsInPlay);
        purchases += shopper.credited;
    }
    EXPECT_GT(purchases, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, Crashes, testing::Range(0, ShardCount));

} // namespace
