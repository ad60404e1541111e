/*
 * Checks the half-monthly leaderboards through one player's client: which boards open, how entries
 * rank and page, and who may set a score. Scores are added on the server side and read back by Top
 * or RanksAroundAnn from the board that is current at the time of the call, so moving the clock
 * changes the board a test sees.
 */
#include "support/TestService.h"

namespace service {
namespace {

using Entries = platform::Leaderboards::Entries;
using testing::ElementsAre;
using testing::Field;

class Rankings : public support::ServiceTest {
protected:
    Entries Top(const QString& group, int start, int count, const QStringList& filter = {}) {
        return ann
            .Await<Entries>([&](auto done) {
                boards.GetTop(group, Leaderboards::CurrentBoard(), start, count, filter, done);
            })
            .value;
    }

    // The start is an offset from Ann's own rank, not a position on the board.
    std::vector<quint32> RanksAroundAnn(int start, int count) {
        const auto around = ann.Await<Entries>([&](auto done) {
            boards.GetNeighbourhood("qiuqiu", Leaderboards::CurrentBoard(), start, count, done);
        });
        std::vector<quint32> ranks;
        for (const auto& entry : around.value)
            ranks.push_back(entry.rank);
        return ranks;
    }

    support::TestPlayer& ann = service.SignIn();
    platform::Leaderboards& boards = ann.client->GetLeaderboards();
};

TEST_F(Rankings, OpensEveryBoardWithComputerPlayersEachHalfMonth) {
    context.leaderboards.AddScore("qiuqiu", ann.id, 5000);
    EXPECT_EQ(Leaderboards::CurrentBoard(), "2026-03-01-15");
    clock.SkipDate(6 * 24 * 3600);
    EXPECT_EQ(Leaderboards::CurrentBoard(), "2026-03-16-31");
    for (const char* group :
         {"qiuqiu", "doubledragons", "bigisgood", "bigbiggest", "justninedots", "smallsmallest", "thetwins",
          "sonofevil", "baccarat", "baccaratdraw", "baccaratqiu", "baccarattwin", "baccaratsix"})
        EXPECT_THAT(
            Top(group, 0, 3),
            testing::AllOf(testing::SizeIs(3), testing::Each(Field(&platform::LeaderboardEntry::connectUserId,
                                                                   testing::Truly(IsComputer)))));
    // Ann's 5000 went to the board of the first half of March, so she has no place on the new one.
    EXPECT_TRUE(RanksAroundAnn(-5, 10).empty());
}

TEST_F(Rankings, RanksByScoreThenByWhoCameFirstAndPagesWithoutGaps) {
    context.leaderboards.AddScore("qiuqiu", ann.id, 400);
    context.leaderboards.AddScore("qiuqiu", "AI2000", 1000);
    context.leaderboards.AddScore("qiuqiu", "AI2001", 2000);
    // Brings Ann to 400 + 600 = 1000, level with AI2000. She ranks below it, as she reached that
    // total later, even though her first score came earlier.
    context.leaderboards.AddScore("qiuqiu", ann.id, 600);

    const Entries own = Top("qiuqiu", 0, 1, {ann.id});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].rank, 3u);
    EXPECT_EQ(own[0].score, 1000);
    EXPECT_EQ(Top("qiuqiu", 2, 1).at(0).connectUserId, ann.id);
    // From rank 3, an offset of -3 and a count of 6 cover ranks 0 to 5, and the missing rank 0 is
    // left out.
    EXPECT_THAT(RanksAroundAnn(-3, 6), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(RanksAroundAnn(3, 2), ElementsAre(6, 7));
    // Covers ranks -10 to -1, where nobody stands.
    EXPECT_TRUE(RanksAroundAnn(-13, 10).empty());
    EXPECT_TRUE(RanksAroundAnn(0, -1).empty());
}

TEST_F(Rankings, LetsOnlyAnAdministratorSetAScore) {
    const auto set = [&] {
        return ann.Await<platform::LeaderboardEntry>(
            [&](auto done) { boards.Set("thetwins", Leaderboards::CurrentBoard(), 99, done); });
    };
    EXPECT_EQ(set().error.code, "AccessDenied");
    service.SetAdmin(ann.id);
    EXPECT_EQ(set().value.rank, 1u);
}

} // namespace
} // namespace service
