/*
 * Checks what the service keeps in its folder, from the running service down to single database
 * values. The fixture's tests start the service again on the same folder, sometimes after altering
 * a file there, and look at what survives or is refused. The Database and Records tests do without
 * the service; those that use a named file open it a second time after the first database object
 * is gone, so that they read what reached the disk.
 */
#include "service/Errors.h"
#include "service/store/Database.h"
#include "service/store/Records.h"
#include "support/TestService.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace service {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    // A missing file reads as empty, just like an empty one, so a check that something is absent
    // from the bytes proves little unless the file is known to exist.
    QByteArray Read(const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file is closed as the function returns, so the bytes are in place before a following
    // Start reads them. A failed assertion leaves only this function, not the test that called it.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
    }

    // Members are destroyed in reverse order, so the folder is removed only after the service that
    // works in it is gone. The service also takes the clock, which must be built before it.
    QTemporaryDir folder;
    core::SteppedClock clock;
    support::TestService service{clock, folder.path()};
    support::TestPlayer& ann = service.SignIn();
};

TEST_F(Storage, KeepsBalancesSessionsAndWaitsOverARestart) {
    ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>();
    // No second SignIn follows, so ann goes on with the session she had. The refused second claim
    // shows that the wait was kept as well as the chips.
    service.Start();
    EXPECT_FALSE(support::Granted(ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>()));
    EXPECT_EQ(ann.Load("PlayerObjects", {ann.id}).at(0).GetDouble("Chips"), WelcomeChips);
    EXPECT_EQ(service.Context().notices.MessagesAfter(0).size(), 1);
}

TEST_F(Storage, ReturnsStakesAsLastSettledOnTheNextStart) {
    const QString bob = service.SignIn("Bob").id;
    service.SetChips(ann.id, 1000);
    service.SetChips(bob, 1000);
    service.SetGolds(bob, 50);
    Stakes& stakes = service.Context().stakes;
    stakes.BuyIn("1", ann.id, Currency::Chips, 400);
    stakes.BuyIn("1", bob, Currency::Chips, 400);
    stakes.BuyIn("2", bob, Currency::Golds, 20);
    // Settling replaces what each player has at the table. Ann has 600 left beside her stake,
    // which becomes 700, so a start gives her 1300; bob gets 600 + 100 = 700. AI1001 never bought
    // in, and its entry does not make the call fail.
    stakes.Settle("1", {{ann.id, 700}, {bob, 100}, {"AI1001", 5}});
    // One negative amount rejects the whole settlement: had ann's 900 been kept, she would end
    // with 1500.
    EXPECT_THROW(stakes.Settle("1", {{ann.id, 900}, {bob, -100}}), ServiceFailure);
    // The second start must find nothing left to return, or the stakes would be paid out twice.
    // Bob's 20 golds at table 2 were never settled and come back as they were bought in, 30 + 20 =
    // 50.
    for (int start = 0; start < 2; ++start) {
        service.Start();
        EXPECT_EQ(service.Chips(ann.id), 1300);
        EXPECT_EQ(service.Chips(bob), 700);
        EXPECT_EQ(service.Golds(bob), 50);
    }
}

TEST_F(Storage, KeepsItsFilesToItsOwnerAndNoDeviceKeyInThem) {
    const QString deviceKey = platform::Network::LoadDeviceKey(folder.path());
    EXPECT_EQ(platform::Network::LoadDeviceKey(folder.path()), deviceKey);
    // The log file exists only while the database is open, so this has to run with the service
    // started.
    for (const char* name : {"device.key", "service.key", "service.sqlite", "service.sqlite-wal"}) {
        // In Qt's flags 0x6600 is reading and writing for the owner and the current user, with
        // nothing for the group or others.
        EXPECT_EQ(QFile::permissions(folder.filePath(name)), QFile::Permissions(0x6600)) << name;
        EXPECT_FALSE(Read(name).contains(ann.deviceKey.toLatin1())) << name;
    }
}

TEST_F(Storage, RefusesAFolderThatIsInUse) {
    EXPECT_THAT([&] { Service second(folder.path()); },
                ThrowsMessage<ServiceFailure>(HasSubstr("is in use")));
    // The failed second service must not have disturbed the first, which still answers and writes.
    EXPECT_TRUE(support::Granted(ann.JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>()));
}

TEST_F(Storage, RefusesADamagedDatabaseAndLeavesItAsItIs) {
    // SQLite may hold recent writes in its log until the last connection closes, so the copy is
    // taken after stopping.
    service.Stop();
    const QByteArray sound = Read("service.sqlite");
    // The last case overwrites only bytes 4096 to 8191, so the file keeps its size and its header,
    // and a look at the header alone would not reveal the damage.
    for (const QByteArray& damaged :
         {QByteArray("This is no database, but it is long enough to pass for one."),
          sound.first(sound.size() / 2), QByteArray(sound).replace(4096, 4096, QByteArray(4096, 'x'))}) {
        Write("service.sqlite", damaged);
        EXPECT_THAT([&] { service.Start(); }, ThrowsMessage<ServiceFailure>(HasSubstr("is damaged")));
        // A refused start must not repair or rewrite the file. Comparing inside EXPECT_TRUE also
        // keeps a failure from printing the whole database.
        EXPECT_TRUE(Read("service.sqlite") == damaged);
    }
    Write("service.sqlite", sound);
    service.Start();
    EXPECT_TRUE(service.Context().accounts.Exists(ann.id));
}

TEST_F(Storage, AppliesTheOperatorsSettings) {
    Write("settings.json",
          R"({"config": {"bonushour": 5}, "admins": {")" + ann.id.toLatin1() + R"(": true}})");
    service.Start();
    EXPECT_EQ(service.Context().config.Int("bonushour"), 5);
    EXPECT_TRUE(service.Context().accounts.IsAdmin(ann.id));
    // Settings that cannot be parsed stop the start instead of being passed over, and the message
    // names the file at fault.
    Write("settings.json", "{");
    EXPECT_THAT([&] { service.Start(); }, ThrowsMessage<ServiceFailure>(HasSubstr("settings.json")));
}

// Its checkpoints run beside the writes, which never stop here, and yet the log starts again rather than
// grow.
TEST(Database, KeepsItsLogShortUnderWritesThatNeverPause) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("test.sqlite");
    constexpr int Rows = 6000;
    constexpr qint64 PageBytes = 4096;
    const QByteArray blob(2 * PageBytes, 'z');
    qint64 longestLog = 0;
    {
        Database database(path);
        database.Execute("CREATE TABLE blobs (id INTEGER PRIMARY KEY, bytes BLOB)");
        for (int row = 0; row < Rows; ++row) {
            // No transaction surrounds the loop, so each insert commits by itself and adds its
            // pages to the log.
            database.Execute("INSERT INTO blobs (bytes) VALUES (?)", {blob});
            // A fresh QFileInfo is made for each row because one object may keep the size it saw
            // first.
            longestLog = std::max(longestLog, QFileInfo(path + "-wal").size());
        }
        EXPECT_EQ(database.Scalar("SELECT count(*) FROM blobs").toInt(), Rows);
    }
    // A log that never started again would have held all of it, some 100 MB.
    EXPECT_GT(QFileInfo(path).size(), Rows * blob.size());
    EXPECT_LT(longestLog, (Checkpoints::LongestLogPages + Checkpoints::LogPages) * PageBytes);
    // SQLite deletes the log when the last connection closes in good order, which the end of the
    // block above brings about.
    EXPECT_FALSE(QFile::exists(path + "-wal"));
    EXPECT_EQ(Database(path).Scalar("SELECT count(*) FROM blobs").toInt(), Rows);
}

// Each kind of value comes back in the kind that it is kept as; an empty result is no row, and a failed
// statement throws and leaves the next one to run.
TEST(Database, GivesBackWhatWasBoundInTheKindItIsKeptAs) {
    Database database({});
    // The value column has no declared type, so SQLite converts nothing and keeps each value in
    // the kind in which it was bound.
    database.Execute("CREATE TABLE kept (id INTEGER PRIMARY KEY, value)");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1500, Qt::UTC);
    // An int and a bool both come back as 64-bit integers, a null string as an empty one rather
    // than NULL, and a time as UTC text with milliseconds: 1500 ms reads as 01.500 seconds.
    const struct {
        QVariant bound;
        QVariant read;
    } cases[] = {
        {7, qint64(7)},
        {qint64(1) << 40, qint64(1) << 40},
        {true, qint64(1)},
        {2.5, 2.5},
        {QString("Rp 1.000 \u2713"), QString("Rp 1.000 \u2713")},
        {QString(), QString("")},
        {QByteArray("\0\x81", 2), QByteArray("\0\x81", 2)},
        {when, QString("1970-01-01T00:00:01.500Z")},
    };
    for (const auto& [bound, read] : cases) {
        database.Execute("INSERT OR REPLACE INTO kept VALUES (1, ?)", {bound});
        const QVariant value = database.Scalar("SELECT value FROM kept WHERE id = 1");
        // The types are compared separately because QVariant finds numbers of different types
        // equal, such as an int 7 and a qint64 7.
        EXPECT_EQ(value.metaType(), read.metaType()) << bound.typeName();
        EXPECT_EQ(value, read) << bound.typeName();
    }
    EXPECT_EQ(database.Execute("UPDATE kept SET value = NULL"), 1);
    // A stored NULL is a row with a null value, whereas a missing row gives an invalid variant. As
    // isNull holds for both, the missing row is checked with isValid below.
    EXPECT_TRUE(database.Scalar("SELECT value FROM kept").isNull());
    EXPECT_TRUE(database.Query("SELECT value FROM kept WHERE id = 2").empty());
    EXPECT_FALSE(database.Scalar("SELECT value FROM kept WHERE id = ?", {2}).isValid());
    // Id 1 is already taken, so the primary key rejects the row. The count at the end shows that
    // the earlier row is still the only one.
    EXPECT_THROW(database.Execute("INSERT INTO kept VALUES (1, 0)"), ServiceFailure);
    EXPECT_THROW(database.Execute("SELECT nothing FROM nowhere"), ServiceFailure);
    EXPECT_EQ(database.Query("SELECT id FROM kept").size(), 1u);
}

// A transaction writes each record once, as it ends, and yet every save counts in its version; what the
// transaction saved is found again even after the cache has let go of it, and is on disk once it ends.
TEST(Records, WriteWhatATransactionSavedOnceAsItEnds) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("test.sqlite");
    // More than the cache holds, so that the first of them has left it before the end.
    constexpr int Many = 3000;
    {
        Database database(path);
        Records records(database);
        records.Put("players", "ann", {{"Chips", 1.0}});
        database.Transaction([&] {
            // The save before the transaction was version 1, so these three must count as 2, 3 and
            // 4 although nothing has been committed yet.
            for (int save = 2; save <= 4; ++save)
                EXPECT_EQ(records.Put("players", "ann", {{"Chips", double(save)}}).Version(), save);
            for (int other = 0; other < Many; ++other)
                records.Put("players", QString::number(other), {{"Chips", double(other)}});
            const std::optional<DatabaseObject> ann = records.Load("players", "ann");
            // A failed assertion returns only from the lambda, so the transaction would still end
            // normally and the checks after it would run.
            ASSERT_TRUE(ann);
            EXPECT_EQ(ann->GetDouble("Chips"), 4);
            EXPECT_EQ(ann->Version(), 4);
            EXPECT_EQ(records.LoadOrNew("players", "0").Version(), 1);
            EXPECT_EQ(records.LoadAll("players").size(), Many + 1);
        });
    }
    // The first pair of objects is gone, and their cache with it, so everything read from here on
    // comes from the file.
    Database database(path);
    Records records(database);
    EXPECT_EQ(records.LoadAll("players").size(), Many + 1);
    const std::optional<DatabaseObject> ann = records.Load("players", "ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->GetDouble("Chips"), 4);
    EXPECT_EQ(ann->Version(), 4);
}

// An inner transaction that fails takes its own saves with it, and leaves those of the one around it.
TEST(Records, ForgetWhatAFailedTransactionSaved) {
    Database database({});
    Records records(database);
    database.Transaction([&] {
        records.Put("players", "ann", {{"Chips", 5.0}});
        EXPECT_THROW(database.Transaction([&] {
            records.Put("players", "ann", {{"Chips", 6.0}});
            records.Put("players", "bob", {{"Chips", 7.0}});
            throw std::runtime_error("no");
        }),
                     std::runtime_error);
        // Read inside the outer transaction, this shows that ann is back at 5 at once, not only
        // after the commit. The save of cid then shows that the outer transaction can still be
        // used.
        EXPECT_EQ(records.LoadOrNew("players", "ann").GetDouble("Chips"), 5);
        records.Put("players", "cid", {{"Chips", 8.0}});
    });
    EXPECT_THROW(database.Transaction([&] {
        records.Put("players", "cid", {{"Chips", 9.0}});
        throw std::runtime_error("no");
    }),
                 std::runtime_error);
    // Counts the table's rows directly, past anything Records may remember: ann and cid are there,
    // and bob is not.
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM records").toInt(), 2);
    // The undone save of 6 must not count either, so ann stays at version 1.
    EXPECT_EQ(records.LoadOrNew("players", "ann").Version(), 1);
    EXPECT_FALSE(records.Load("players", "bob"));
    EXPECT_EQ(records.LoadOrNew("players", "cid").GetDouble("Chips"), 8);
}

} // namespace
} // namespace service
