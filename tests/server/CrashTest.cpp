#include "protocol/tables/HighLow.h"
#include "service/Service.h"
#include "support/ServerProcess.h"
#include "support/StorePurchase.h"
#include "support/TableBot.h"

#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <list>

using namespace protocol::literals;

namespace {

using service::WelcomeChips;
using support::StorePurchase;
using support::TableBot;
using support::TableKind;
using support::TableKinds;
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
        buyer->JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>();
    }

    void TradeUntilCutOff() try {
        for (;;) {
            const StorePurchase purchase = StorePurchase::Buy(*buyer);
            if (!purchase.record.isEmpty())
                paid.insert(purchase.Field("orderId"));
            credited += purchase.Redeem(*buyer).endsWith("credit");
            sent += support::Granted(buyer->JoinRewardRoom()->Claim<protocol::rewards::SendChips>(
                "receiver"_f = receiver->id, "amount"_f = Gift));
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
            gambler->JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>();
            atTheTable << gambler->id;
        }
    }

    // The house tops up a computer player who runs short, which would spoil the sums.
    void EnrichComputers() {
        service::Service offline(server.folder.path());
        for (const QString& id : atTheTable)
            offline.GetContext().accounts.Credit(id, service::Currency::Chips, 1e9);
    }

    // Amid a round, later in it, or as soon as a seat is taken: every kind of table meets the first two.
    static const protocol::MessageSpec& MomentOf(int kill, const TableKind& kind) {
        const int round = kill / int(TableKinds().size());
        return *(round == 0 ? kind.dealt : round == 1 ? kind.decided : kind.seated);
    }

    // Until the room sends a message of that declaration; a seat that is taken must be a gambler's.
    void PlayUntil(const TableKind& kind, const protocol::MessageSpec& moment) {
        const core::Trackable listener;
        bool heard = false;
        const auto namesGambler = [this, &kind](const protocol::Message& message) {
            const protocol::Fields taken(*kind.seated, message);
            return taken.Has("conId") &&
                   std::ranges::count(gamblers, taken.String("conId"), &TestPlayer::id) > 0;
        };
        for (const auto& gambler : gamblers)
            bots.emplace_back(*gambler, kind, random).heard.Add(&listener, [&](const auto& message) {
                heard |= support::Is(moment, message) && (&moment != kind.seated || namesGambler(message));
                NoteShown(kind, message);
            });
        ASSERT_TRUE(support::WaitFor([&] { return heard; })) << moment.type;
    }

    // What a High-Low game last showed of each seat's stack, and whether a turn of theirs is still to be
    // shown.
    struct Shown {
        double stack = 0;
        // Still in the pot, and so still the gambler's should the game never end.
        double blind = 0;
        bool pending = false;
    };

    void NoteShown(const TableKind& kind, const protocol::Message& message) {
        if (kind.roomType != "HighLow")
            return;
        namespace wire = protocol::highlow;
        if (support::Is(wire::Reset, message)) {
            shown.clear();
            blindsLeft = 0;
        }
        if (const auto stood = support::As(wire::Stood, message); stood && stood->Form() == 0)
            NoteLeaver(stood->String("conId"));
        if (const auto blinds = support::As(wire::Blinds, message))
            for (int at = 0; at < blinds->Records(); ++at) {
                const protocol::Fields blind = blinds->Record(at);
                shown[blind.String("conId")] = {blind.Double("stack"), blind.Double("blind")};
            }
        // Each result, and the stack that it shows.
        const std::pair<const protocol::MessageSpec*, std::string_view> results[] = {
            {&wire::Opened, "stack after"}, {&wire::Passed, "stack"}, {&wire::Split, "stack"}};
        const auto result = std::ranges::find_if(
            results, [&](const auto& kind) { return support::Is(*kind.first, message); });
        const bool isResult = result != std::end(results);
        // A turn is stored once it is answered, which may be before its result reaches the gambler.
        if (!isResult && !support::Is(wire::Turn, message))
            return;
        const protocol::Fields fields(isResult ? *result->first : wire::Turn, message);
        const auto entry = shown.find(fields.String("conId"));
        if (entry == shown.end())
            return;
        Shown& seen = entry->second;
        seen.pending = !isResult;
        if (isResult)
            seen.stack = fields.Double(result->second);
        if (support::Is(wire::Split, message))
            seen.blind = 0;
    }

    // A leaver's blind is shared among the others, in case the game never ends.
    void NoteLeaver(const QString& player) {
        if (const auto leaver = shown.find(player); leaver != shown.end()) {
            blindsLeft += leaver->second.blind;
            shown.erase(leaver);
        }
    }

    // A result that was shown stays: the stake on disk is what the table showed, and at most the blind more,
    // with a share of the blinds of those who left.
    void ExpectNothingShownTakenBack(const TableKind& kind) {
        service::Context offline(server.folder.path());
        const double share = shown.empty() ? 0 : std::ceil(blindsLeft / double(shown.size()));
        for (const auto& [player, seen] : shown) {
            const QVariant stake = offline.database.Scalar(
                "SELECT amount FROM stakes WHERE room = ? AND player = ?", {kind.roomId, player});
            if (seen.pending || !stake.isValid())
                continue;
            EXPECT_GE(stake.toDouble(), seen.stack) << player.toStdString();
            EXPECT_LE(stake.toDouble(), seen.stack + seen.blind + share) << player.toStdString();
        }
    }

    // What each player had when the server died, in the account and at the tables, as it lies on disk.
    std::map<QString, double> ChipsOnDisk() {
        service::Context offline(server.folder.path());
        std::map<QString, double> chips;
        for (const QString& id : atTheTable)
            chips[id] = offline.accounts.Balance(id);
        int gamblersStaked = 0;
        for (const auto& row : offline.database.Query("SELECT player, amount FROM stakes")) {
            chips[row[0].toString()] += row[1].toDouble();
            gamblersStaked += std::ranges::count(gamblers, row[0].toString(), &TestPlayer::id);
        }
        // Else the crash would have found nobody at the table.
        EXPECT_GT(gamblersStaked, 0);
        return chips;
    }

    // As the table's "RECONNECT" does: each gambler joins the table anew, and finds no seat of theirs there
    // and the whole of their chips in the account.
    void ExpectEveryoneReconnects(const TableKind& kind) {
        const protocol::Layout& layout = kind.state->layout;
        ASSERT_TRUE(layout.InRecord("conId") && layout.InRecord("seat") != layout.InRecord("place"));
        const int highestSeat = std::ranges::max(kind.seats);
        std::vector<std::unique_ptr<support::TestSeat>> returned;
        for (const auto& gambler : gamblers) {
            SCOPED_TRACE(gambler->id.toStdString());
            const double wealth = ChipsOf(*gambler, {gambler->id});
            const support::Heard state =
                returned.emplace_back(gambler->Join(kind.roomId, kind.roomType, {{"Level", "0"}}))
                    ->Next(*kind.state);
            for (int at = 0; at < state.Records(); ++at) {
                const protocol::Fields record = state.Record(at);
                if (record.String("conId") == gambler->id) {
                    EXPECT_GT(record.Int(record.Has("seat") ? "seat" : "place"), highestSeat) << state;
                }
            }
            const std::string_view balanceName = state.Has("balance") ? "balance" : "own balance";
            const double balance =
                state.Has(balanceName) ? state.Double(balanceName) : ChipsOf(*gambler, {gambler->id});
            EXPECT_EQ(balance, wealth) << state;
        }
    }

    support::ServerProcess server;
    core::Random random{7 + std::uint64_t(GetParam())};
    QStringList atTheTable = service::ComputerPlayers::Ids();
    std::array<std::unique_ptr<TestPlayer>, GamblerCount> gamblers;
    std::list<TableBot> bots;
    std::map<QString, Shown> shown;
    double blindsLeft = 0;
};

TEST_P(Crashes, LoseNoCreditDoubleNoneAndStrandNoChips) {
    double chipsInPlay = ChipsOf(*gamblers[0], atTheTable);
    int purchases = 0;

    for (int kill = GetParam(); kill < KillCount && !HasFailure(); kill += ShardCount) {
        const TableKind& kind = TableKinds()[std::size_t(kill) % TableKinds().size()];
        SCOPED_TRACE(kind.name);
        SCOPED_TRACE(kill);
        Shopper shopper(server);
        PlayUntil(kind, MomentOf(kill, kind));
        // Once a High-Low turn has been shown, the kill comes with nobody leaving, who would settle it
        // anyway.
        const bool keepsShown = kind.roomType == "HighLow" && &MomentOf(kill, kind) == kind.decided;
        if (random.Chance(0.5) && !keepsShown) {
            bots.front().StandUp();
            NoteLeaver(gamblers.front()->id);
        }
        const core::Trackable killer;
        core::Clock::Current().After(random.Real(0, 0.3), &killer, [this] { server.Kill(); });
        shopper.TradeUntilCutOff();
        ASSERT_EQ(server.process.exitCode(), SIGKILL);
        // Where a sanitizer would have reported.
        EXPECT_EQ(server.process.readAllStandardError().toStdString(), "");
        bots.clear();
        ExpectNothingShownTakenBack(kind);
        shown.clear();
        blindsLeft = 0;
        const std::map<QString, double> onDisk = ChipsOnDisk();

        server.Start();
        shopper.ExpectNothingLostOrDoubled();
        for (const QString& player : atTheTable)
            EXPECT_EQ(ChipsOf(*gamblers[0], {player}), onDisk.at(player)) << player.toStdString();
        // Between players alone, the round that the crash broke off is as if it had never begun.
        if (kind.zeroSum) {
            EXPECT_EQ(ChipsOf(*gamblers[0], atTheTable), chipsInPlay);
        }
        chipsInPlay = ChipsOf(*gamblers[0], atTheTable);
        ExpectEveryoneReconnects(kind);
        purchases += shopper.credited;
    }
    EXPECT_GT(purchases, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, Crashes, testing::Range(0, ShardCount));

} // namespace
