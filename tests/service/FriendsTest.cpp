/*
 * Checks which changes to friend records the service accepts from a client, and how the friends
 * calls keep both sides in step. A friendship is two records, one per player, each with an entry
 * under the other's id. Tests prepare changed records with Record, send them as a chosen player
 * with Save or Delete, and read the outcome from an error code, which is empty on success.
 */
#include "support/TestService.h"

namespace service {
namespace {

using protocol::table::FriendObjects;
using Records = platform::PlayerDatabase::Records;
using support::TestPlayer;

// The last field is 1 in the record of the player who asked and 0 in the record of the one who was
// asked; accepting changes only the state before it.
const QString Sent = "Name~Novice~0~pending~1~";
const QString Received = "Name~Novice~0~pending~0~";
const QString SentAndAccepted = "Name~Novice~0~accepted~1~";
const QString ReceivedAndAccepted = "Name~Novice~0~accepted~0~";

class Friendship : public support::ServiceTest {
protected:
    // Loads afresh at each call, so a record carries the version it had at that moment. Build a
    // change only after the saves it depends on.
    DatabaseObject Record(const TestPlayer& holder) {
        return context.records.LoadOrNew(FriendObjects, holder.id);
    }

    static QString Save(TestPlayer& writer, const Records& records) {
        return writer
            .Await<Records>(
                [&](auto done) { writer.client->GetDatabase().SaveChanges(records, {true}, done); })
            .error.code;
    }

    static QString Delete(TestPlayer& writer, const TestPlayer& holder) {
        return writer
            .Await<>(
                [&](auto done) { writer.client->GetDatabase().DeleteKeys(FriendObjects, {holder.id}, done); })
            .error.code;
    }

    TestPlayer& ann = service.SignIn("Ann");
    TestPlayer& bob = service.SignIn("Bob");
    TestPlayer& cat = service.SignIn("Cat");
};

TEST_F(Friendship, LetsOnlyTheReceiverAccept) {
    ASSERT_EQ(Save(ann, {Record(ann).Set(bob.id, Sent), Record(bob).Set(ann.id, Received)}), "");
    const Records accepted{Record(ann).Set(bob.id, SentAndAccepted),
                           Record(bob).Set(ann.id, ReceivedAndAccepted)};
    // Neither half of the acceptance can be stored alone by the sender or by an outsider.
    for (const DatabaseObject& record : accepted) {
        EXPECT_EQ(Save(ann, {record}), "AccessDenied");
        EXPECT_EQ(Save(cat, {record}), "AccessDenied");
    }
    EXPECT_EQ(context.friends.Accept(ann.id, bob.id), FriendError::Failed);
    EXPECT_EQ(Save(bob, accepted), "");
    EXPECT_THAT(context.friends.AcceptedFriends(ann.id), testing::ElementsAre(bob.id));
    // Once accepted, Ann may refresh what her own entry says about Bob, as long as state and
    // direction stay the same.
    EXPECT_EQ(Save(ann, {Record(ann).Set(bob.id, "Bobby~Rookie~7~accepted~1~")}), "");
}

TEST_F(Friendship, RefusesForgedEntriesAndOtherPeoplesBusiness) {
    // Gives Bob's record an entry that is not Ann's, which withoutCat then tries to drop.
    ASSERT_FALSE(context.friends.Request(cat.id, bob.id));
    DatabaseObject withoutCat = Record(bob);
    withoutCat.Remove(cat.id);
    const DatabaseObject forgeries[] = {
        Record(ann).Set(bob.id, Received),        Record(bob).Set(ann.id, Sent),
        Record(ann).Set(bob.id, SentAndAccepted), Record(bob).Set(ann.id, SentAndAccepted),
        Record(ann).Set("fb404", Sent),           Record(ann).Set(ann.id, Sent),
        Record(ann).Set(bob.id, "nonsense"),      Record(ann).Set(bob.id + ".deep", Sent),
        Record(bob).Set("blockRequest", true),    withoutCat};
    for (const DatabaseObject& forged : forgeries)
        EXPECT_EQ(Save(ann, {forged}), "AccessDenied") << forged.ChangedPaths().join(' ');
    EXPECT_EQ(Delete(ann, bob), "AccessDenied");
    // Bob's record holds nothing but Cat's request, so deleting it touches only her own business.
    EXPECT_EQ(Delete(cat, bob), "");
}

TEST_F(Friendship, SavesBothRecordsOrNeitherUnderTheLock) {
    const Records stale{Record(ann).Set(bob.id, Sent), Record(bob).Set(ann.id, Received)};
    // Cat's request changes Bob's record after both stale copies were loaded. Ann's half is still
    // current, yet it must not be stored without the other.
    ASSERT_FALSE(context.friends.Request(cat.id, bob.id));
    EXPECT_EQ(Save(ann, stale), "StaleVersion");
    EXPECT_TRUE(ann.Load(FriendObjects, {ann.id}).empty());
}

TEST_F(Friendship, HonoursBlocksAndLimitsAtATable) {
    ASSERT_EQ(Save(bob, {Record(bob).Set("blockRequest", true)}), "");
    EXPECT_EQ(Save(ann, {Record(bob).Set(ann.id, Received)}), "AccessDenied");
    EXPECT_EQ(context.friends.Request(ann.id, bob.id), FriendError::Blocked);
    EXPECT_EQ(context.friends.Request(ann.id, "AI1001"), FriendError::ComputerPlayer);

    // With a limit of 1, the pending request between Ann and Cat already fills both lists. Cat's
    // request back still reports AlreadyRequested, and accepting works because it adds no entry.
    context.config.Set("freefriendlimit", "1");
    EXPECT_FALSE(context.friends.Request(ann.id, cat.id));
    EXPECT_EQ(context.friends.Entry(cat.id, ann.id), "Ann~Novice~0~pending~0~");
    EXPECT_EQ(context.friends.Request(cat.id, ann.id), FriendError::AlreadyRequested);
    EXPECT_EQ(context.friends.Request(bob.id, ann.id), FriendError::TheirListIsFull);
    EXPECT_EQ(context.friends.Request(ann.id, service.SignIn("Dan").id), FriendError::MyListIsFull);
    EXPECT_FALSE(context.friends.Accept(cat.id, ann.id));
    EXPECT_EQ(context.friends.Entry(ann.id, cat.id), "Cat~Novice~0~accepted~1~");
    EXPECT_FALSE(context.friends.Remove(ann.id, cat.id));
    EXPECT_TRUE(ann.Load(FriendObjects, {ann.id, cat.id}).empty());
}

} // namespace
} // namespace service
