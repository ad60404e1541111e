/*
 * Checks the friend list and the leaderboard cache as the app sees them, against a service that
 * runs inside the test. Requests go out with callbacks that write to a shared log, and Heard()
 * returns what was logged as one text to compare. The friend tests also read the service's own
 * records, so a change is checked on both players' sides. The leaderboard tests share one board
 * that keeps the rows it has loaded, so the order of calls within a test matters.
 */
#include "backend/BackendTest.h"

#include "backend/FriendStore.h"
#include "backend/LeaderboardData.h"

using namespace app;
using namespace backend;
using enum app::EnumFriendStatus;
using protocol::table::FriendObjects;

namespace {

struct Friends : BackendTest {
    QString Set(EnumFriendStatus status, const QString& other) {
        PIO::Friends().SetFriend(status, Friend(other, "Bob~Novice~4~"), Ok(), Failed());
        return Heard();
    }
    QString Load(bool updateOnline = false) {
        PIO::Friends().LoadFriends(updateOnline, Ok(), Failed());
        return Heard();
    }
    // Runs between the app's load of the records and its write.
    void Meanwhile(std::function<void()> action) {
        // Two nested posts put the action one turn later than a single one, behind the load. Call
        // this before the request it is to disturb.
        clock.Post(this, [this, action] { clock.Post(this, action); });
    }

    const QString me = SignIn("Ann");
    const QString bob = service.SignIn("Bob").id;
    const QString cat = service.SignIn("Cat").id;
    service::Context& context = service.Context();
};

TEST_F(Friends, ARequestIsWrittenOnBothSidesAndCannotBeAcceptedByItsSender) {
    EXPECT_EQ(Set(accepted, bob), "failed Unable to set friend request");
    EXPECT_EQ(Set(pending, bob), "ok");
    // The last field is 1 for the sender and 0 for the receiver. Ann's own accept is refused
    // although a pending entry now exists.
    EXPECT_EQ(context.friends.Entry(me, bob), "Bob~Novice~4~pending~1~");
    EXPECT_EQ(context.friends.Entry(bob, me), "Ann~Novice~0~pending~0~");
    EXPECT_EQ(Set(accepted, bob), "failed");
}

TEST_F(Friends, RemovingTheLastFriendDeletesTheRecordAndEmptiesTheList) {
    context.friends.Request(bob, me);
    // A second entry for Bob: his record must outlive the removal with Cat in it, while Ann's has
    // nothing left and goes.
    context.friends.Request(bob, cat);
    EXPECT_EQ(Set(accepted, bob), "ok");
    EXPECT_EQ(Load(), "ok");
    ASSERT_EQ(User::Instance->friends.size(), 1u);
    EXPECT_TRUE(User::Instance->friends[0].Is(accepted));

    EXPECT_EQ(Set(removed, bob), "ok");
    EXPECT_FALSE(context.records.Load(FriendObjects, me));
    EXPECT_EQ(context.records.Load(FriendObjects, bob)->Properties(), QStringList{cat});
    EXPECT_EQ(Load(), "ok");
    EXPECT_TRUE(User::Instance->friends.empty());
}

TEST_F(Friends, ASaveRefusedByTheLockIsAppliedAgainToFreshRecords) {
    context.friends.Request(bob, me);
    // Cat's request changes Bob's record after Ann has loaded it. Saving Ann's older copy over it
    // would lose Cat's entry, which the last check looks for.
    Meanwhile([this] { context.friends.Request(cat, bob); });
    EXPECT_EQ(Set(accepted, bob), "ok");
    EXPECT_EQ(context.friends.AcceptedFriends(bob), QStringList{me});
    EXPECT_FALSE(context.friends.Entry(bob, cat).isEmpty());
}

TEST_F(Friends, AFailedDeleteIsReported) {
    context.friends.Request(bob, me);
    // Rejecting the single entry ends in a delete, and unlike a save it is not tried again when
    // the record has changed meanwhile.
    Meanwhile([this] { context.friends.Request(cat, bob); });
    EXPECT_EQ(Set(rejected, bob), "failed");
}

TEST_F(Friends, TheOnlineCheckFindsTheRoomAndWritesChangesBack) {
    context.friends.Request(bob, me);
    context.friends.Accept(me, bob);
    context.records.Put(protocol::table::OnlineObjects, bob, {{"roomid", QString("11001")}, {"avatar", 9}});
    EXPECT_EQ(Load(true), "ok");
    EXPECT_EQ(User::Instance->friends.at(0).roomId, "11001");
    EXPECT_EQ(context.friends.Entry(me, bob), "Bob~Novice~9~accepted~0~");
    EXPECT_LT(PIO::Friends().lastFriendOnlineCheck.secsTo(core::UtcNow()), 2);
}

TEST_F(Friends, BlockingIsStoredAndUnblockingLeavesNoRecord) {
    PIO::Friends().BlockFriendRequest(true, Ok(), Failed());
    EXPECT_EQ(Heard(), "ok");
    EXPECT_EQ(Load(), "ok");
    // The block flag needs a record even without friends; once it is cleared, nothing is left to
    // store.
    EXPECT_TRUE(User::Instance->blockRequest && User::Instance->friends.empty());

    PIO::Friends().BlockFriendRequest(false, Ok(), Failed());
    EXPECT_EQ(Heard(), "ok");
    EXPECT_FALSE(User::Instance->blockRequest);
    EXPECT_FALSE(context.records.Load(FriendObjects, me));
}

TEST_F(Friends, APlayGamesPlayerHasNoList) {
    SignIn("Gil", EnumLoginType::gp);
    EXPECT_EQ(Load(), "failed " + SingletonLanguange::Get("Generic024"));
}

// Forty players far above any computer player, of whom the signed-in one is the twentieth.
struct Leaderboards : BackendTest {
    static constexpr auto group = EnumLeaderGroupId::qiuqiu;

    Leaderboards() {
        const QString me = SignIn();
        for (int rank = 1; rank <= 40; ++rank)
            service.Context().leaderboards.SetScore("qiuqiu", rank == 20 ? me : service.SignIn().id,
                                                    1'000'000'000 - rank);
    }

    // Hears "first-last" for an unbroken list with every player's record.
    OnGetLeaderboardDataItems Ranks() {
        return [this](const LeaderboardRows* rows) {
            if (!rows)
                return heard.append("none");
            const quint32 first = rows->front().entry.rank;
            for (quint32 index = 0; const LeaderboardDataItem& row : *rows)
                EXPECT_TRUE(row.entry.rank == first + index++ && row.data) << row.entry.rank;
            heard << QString("%1-%2").arg(first).arg(rows->back().entry.rank);
        };
    }

    LeaderboardData& board = PIO::Leaderboards();
};

TEST_F(Leaderboards, PagingAroundThePlayerSkipsNobody) {
    // A reach of 5 around rank 20 gives 20 - 5 = 15 up to 24, ten rows.
    board.GetOrInitData(group, 3, 0, Ranks());
    board.GetOrInitData(group, 0, 5, Ranks());
    EXPECT_EQ(Heard(), "1-3, 15-24");
    board.Next(group, 10, Ranks());
    board.Next(group, 10, Ranks());
    EXPECT_EQ(Heard(), "15-34, 15-34") << "crossing loads add no row twice";
    // From 15, ten rows back lead to 5; the next page has just four left, and after rank 1 the
    // list is null.
    for (const char* expected : {"5-34", "1-34", "none"}) {
        board.Prev(group, 10, Ranks());
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(Leaderboards, PagingFromTheTopLoadsOnlyWhenAsked) {
    for (const auto& [more, expected] : {std::pair(false, "1-10"), {false, "1-10"}, {true, "1-20"}}) {
        board.GetDataTopCurrent(group, 10, more, Ranks());
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(Leaderboards, AResetKeepsTheRankAndMovesOnToTheNewBoard) {
    board.GetMyEntry(group, Ok());
    EXPECT_EQ(Heard(), "ok");
    // Six days lead into the second half of March, yet the board id stays until Reset() is called.
    clock.SkipDate(6 * 24 * 3600);
    EXPECT_EQ(board.BoardIdString(), "2026-03-01-15");

    // Still under way when Reset() empties the cache.
    board.GetOrInitData(group, 0, 5, {});
    board.Reset();
    Advance(0.1);
    EXPECT_EQ(board.GetLastCurrentRank(group), -1) << "a late answer stays out of the new cache";
    // The rank reached on the old board is kept in the settings until an entry of the new board
    // has been fetched.
    EXPECT_EQ(platform::Settings::GetInt("oldrank"), 20);
    EXPECT_EQ(board.BoardIdString(), "2026-03-16-31");

    board.GetMyEntry(group, Ok());
    EXPECT_EQ(Heard(), "ok");
    EXPECT_FALSE(platform::Settings::HasKey("oldrank"));
}

} // namespace
