#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "service/Text.h"
#include "service/tables/TableTest.h"
#include "support/MessageForms.h"

#include <QDir>
#include <QTemporaryDir>

namespace service {
namespace {

using TableRoomTest = TableTest;

TEST_F(TableRoomTest, ARefusedBuyInCostsNothing) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    for (const double amount : {-BuyIn, BuyIn - 1, BuyIn + 0.5, 4 * BuyIn + 1}) {
        ann->Send("buy", 4, amount);
        EXPECT_EQ(ann->Next("tex"), Message("tex", false));
    }
    Sit(ann, 4);
    for (const auto& [guest, seat] : {std::pair(&ann, 5), {&bob, 4}, {&bob, 0}, {&bob, 8}}) {
        (*guest)->Send("buy", seat, BuyIn);
        (*guest)->Next("rej");
    }
    service.SetChips(bob.Id(), BuyIn - 1);
    bob->Send("buy", 5, BuyIn);
    bob->Next("tex");
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn);
    EXPECT_EQ(service.Chips(bob.Id()), BuyIn - 1);
}

TEST_F(TableRoomTest, TheServiceDecidesWhatARoomIs) {
    roomId = "12401";
    roomData = {{"Level", "7"}, {"Status", "Free"}, {"Game", "Cus"}, {"Region", "Moon"}, {"Six", "99"}};
    const Guest ann = Enter("Ann");
    EXPECT_EQ(Listed("Status") + Listed("Game") + Listed("Guest") + Listed("Region") + Listed("Six"),
              "VIPQiuQiu1Macau");
    EXPECT_EQ(context.rooms.TableOf(ann.Id()), context.rooms.Find(roomId));
    for (const char* level : {"10", "-1", "high"})
        EXPECT_THROW(ann.player->Join("2", roomType, {{"Level", level}}), std::runtime_error);
}

TEST_F(TableRoomTest, NobodyOpensAListedTableOnOtherTerms) {
    support::TestPlayer& eve = service.SignIn("Eve");
    const std::tuple<QString, QString, QString> frauds[] = {
        {"11001", "4CardN", "4"}, {"11001", "Gaple", "0"},  {"11001", "QQP", "0"},
        {"11002", "4CardN", "1"}, {"10001", "4CardN", "0"}, {"17151", "Gaple", "0"}};
    for (const auto& [id, type, level] : frauds)
        EXPECT_THROW(eve.Join(id, type, {{"Level", level}}), std::runtime_error) << id.toStdString();

    roomId = "10001";
    const auto premium = eve.Join(roomId, "QQP", {{"Level", "0"}, {"Rule", "AllInOnly"}});
    EXPECT_EQ(Listed("Rule"), "NoRule");
    const auto overflow = eve.Join("13052", "Gaple", {{"Level", "0"}});
    const auto odd = eve.Join("011001", "4CardN", {{"Level", "3"}});
    EXPECT_THAT(context.rooms.List({}, {}),
                testing::ElementsAre(context.rooms.Find("10001"), context.rooms.Find("13052")));
}

TEST_F(TableRoomTest, AnAmountThatIsNoNumberChangesNothing) {
    const Guest ann = Enter("Ann");
    const auto send = [&](const auto&... start) {
        for (const double amount : {std::nan(""), HUGE_VAL, -HUGE_VAL})
            ann->Send(start..., amount);
    };
    ann->Ask("mcrd");
    send("ceme2");
    send("buy", 4);
    Sit(ann, 4);
    ann.NextOwn("bet");
    const auto heard = ann->messages.size();
    send("brai");
    ann->Ask("ping");
    EXPECT_EQ(ann->messages.size(), heard + 1);
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn);
}

// Whatever does not fit the declaration of its type at this table is dropped unanswered, and the player goes
// on. Among the misfits, every swap of two neighbouring values of different kinds in each message that a
// QiuQiu table takes: a swap of two values of one kind is beyond what a declaration can tell.
TEST_F(TableRoomTest, AMessageThatDoesNotFitItsDeclarationIsDroppedAlone) {
    const Guest ann = Enter("Ann");
    std::vector<Message> misfits{Message("buy", 4, 100'000), Message("buy", 4, BuyIn, QString("Ann")),
                                 Message("reb", 4), Message("cht", 7), Message("emo", 1, 2)};
    std::vector<const protocol::MessageSpec*> specs(protocol::common::All.begin(),
                                                    protocol::common::All.end());
    specs.insert(specs.end(), protocol::qiuqiu::All.begin(), protocol::qiuqiu::All.end());
    int swaps = 0;
    for (const protocol::MessageSpec* spec : specs) {
        if (spec->direction != protocol::ToRoom)
            continue;
        const Message example = support::Example(*spec);
        for (int at = 0; at + 1 < example.Count(); ++at) {
            Message swapped = example;
            std::swap(swapped.Values()[std::size_t(at)], swapped.Values()[std::size_t(at) + 1]);
            if (swapped.Values()[std::size_t(at)].index() != example.Values()[std::size_t(at)].index()) {
                misfits.push_back(swapped);
                ++swaps;
            }
        }
    }
    EXPECT_GE(swaps, 6);

    Sit(ann, 4);
    for (const Message& misfit : misfits) {
        const std::size_t heard = ann->messages.size();
        ann->connection->Send(misfit);
        EXPECT_EQ(ann->Ask("ping"), Message("ping")) << misfit;
        EXPECT_EQ(ann->messages.size(), heard + 1) << misfit << " was answered with " << ann->messages[heard];
    }
    EXPECT_EQ(context.rooms.TableOf(ann.Id()), context.rooms.Find(roomId));
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn);
}

TEST_F(TableRoomTest, ComputerPlayersWaitAWhileForAWatcherToSitDown) {
    const Guest ann = Enter("Ann");
    clock.Advance(15);
    EXPECT_EQ(ann->All("joi").size(), 4u);
    EXPECT_THAT(ann->All("res"), testing::IsEmpty());
    ann->Next("exp");
}

// The same regular once sat at two tables at once while others had none to go to.
TEST_F(TableRoomTest, AComputerPlayerSitsAtOneTableAtATimeWhileOthersAreFree) {
    constexpr int Tables = 8, Company = 4;
    std::vector<Guest> watchers;
    QStringList seated;
    for (int table = 0; table < Tables; ++table) {
        UseTable(QString::number(11001 + table), "4CardN");
        watchers.push_back(Enter(QString("Ann%1").arg(table)));
        clock.Advance(15);
        const std::vector<Message> joined = watchers.back()->All("joi");
        ASSERT_EQ(joined.size(), std::size_t(Company));
        for (const Message& joi : joined)
            seated << joi.GetString(1);
    }
    seated.removeDuplicates();
    EXPECT_EQ(seated.size(), Tables * Company);
    // With every regular seated, a further table still gets its company.
    UseTable("11009", "4CardN");
    const Guest late = Enter("Late");
    clock.Advance(15);
    EXPECT_EQ(late->All("joi").size(), std::size_t(Company));
}

TEST_F(TableRoomTest, ChipsComeBackWhenTheConnectionIsLost) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4);
    ann->Next("bli");
    ann->connection->Disconnect();
    Settle();
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn / 100);
    EXPECT_FALSE(context.rooms.Find(roomId));
}

TEST_F(TableRoomTest, ARoundThatIsCutShortAfterALeaverMakesAndLosesNoChips) {
    const auto allChips = [&](QStringList players) {
        double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble();
        for (const QString& player : players + ComputerPlayers::Ids())
            total += service.Chips(player);
        return total;
    };
    for (const QString& computer : ComputerPlayers::Ids())
        service.SetChips(computer, 1e9);
    UseTable("13051", "Gaple");
    const Guest ann = Enter("Ann"), watcher = Enter("Bob");
    core::Random random(1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        service.SetChips(ann.Id(), Wealth);
        const Guest again = Enter(*ann.player);
        Sit(again, 1, 4 * BuyIn);
        again->Next("pot");
        const double before = allChips({ann.Id()});
        clock.Advance(random.Real(0, 45));
        again->connection->Disconnect();
        Settle();
        if (again->All("stop").empty()) {
            // What is stored now is what a crash would leave.
            EXPECT_EQ(allChips({ann.Id()}), before) << attempt;
        }
    }
}

TEST_F(TableRoomTest, AfterACrashChipsComeBackAsTheLastRoundLeftThem) {
    const QTemporaryDir folder, snapshot;
    support::TestService crashing(clock, folder.path());
    support::TestPlayer& player = crashing.SignIn();
    crashing.SetChips(player.id, Wealth);
    const Guest ann = Enter(player);
    Sit(ann, 4);
    ann->Next("bli");
    const Message blinds = ann->Next("bli");
    double stackBeforeBlind = 0;
    for (int at = 0; at < blinds.Count(); at += 4)
        if (blinds.GetInt(at) == 4)
            stackBeforeBlind = blinds.GetDouble(at + 2) + blinds.GetDouble(at + 3);
    ASSERT_NE(stackBeforeBlind, BuyIn);

    // The files as they are while the service runs are what a crash leaves behind.
    for (const QString& file : QDir(folder.path()).entryList({"*.sqlite", "*-wal"}))
        QFile::copy(folder.filePath(file), snapshot.filePath(file));
    EXPECT_EQ(support::TestService(clock, snapshot.path()).Chips(player.id),
              Wealth - BuyIn + stackBeforeBlind);
}

TEST_F(TableRoomTest, ChatIsLimitedAndEmojiNeedASeat) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    EXPECT_EQ(ann->Next("usr").GetString(3), bob.Id());
    ann->Send("cht", QString("hello"));
    ann->Send("cht", QString("again"));
    ann->Next("spm");
    ann->Send("emo", 1);
    clock.Advance(3);
    ann->Send("cht", QString("later"));
    Sit(ann, 4);
    ann->Send("emo", 30);
    ann->Send("emo", 2);
    EXPECT_EQ(bob->Next("emo"), Message("emo", 4, 2));
    EXPECT_THAT(bob->All("cht"), testing::ElementsAre(Message("cht", QString("Ann"), QString("hello")),
                                                      Message("cht", QString("Ann"), QString("later"))));
}

TEST_F(TableRoomTest, AFriendRequestGoesFromSeatToSeatAndOnlyItsReceiverAccepts) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    Sit(ann, 4);
    EXPECT_FALSE(ann->Ask("fren", 0, 5, bob.Id()).GetBool(0));
    Sit(bob, 5);
    const Message request = ann->Ask("fren", 0, 5, bob.Id());
    EXPECT_EQ(request, Message("fren", true, 0, ann.Id(), bob.Id(), 4, 5, QString("Bob~Novice~0~pending~1~"),
                               QString("Ann~Novice~0~pending~0~")));
    EXPECT_EQ(bob->Next("fren"), request);
    EXPECT_FALSE(ann->Ask("fren", 1, -1, bob.Id()).GetBool(0));

    const Message accepted("fren", true, 1, bob.Id(), ann.Id(), QString("Bob"), QString("Ann"));
    EXPECT_EQ(bob->Ask("fren", 1, -1, ann.Id()), accepted);
    EXPECT_EQ(ann->Next("fren"), accepted);
    EXPECT_EQ(context.friends.AcceptedFriends(ann.Id()), QStringList{bob.Id()});
}

TEST_F(TableRoomTest, OnlyAnAdministratorStartsAnEventAndEveryTableHearsOfIt) {
    const Guest ann = Enter("Ann");
    EXPECT_FALSE(ann->Ask("even", QString("PARTY"), 1).GetBool(0));
    UseTable("13051", "Gaple");
    const Guest bob = Enter("Bob");
    // A private table, which no lobby lists.
    UseTable("private", "Gaple");
    const Guest eve = Enter("Eve");

    service.SetAdmin(ann.Id());
    ann->Send("even", QString("PARTY"), 2);
    const QString end = DateText(core::UtcNow().addSecs(7200));
    for (const Guest* member : {&bob, &eve})
        EXPECT_EQ((*member)->Next("even"), Message("even", true, QString("PARTY"), end));
    EXPECT_EQ(Enter("Cid")->Next("evinit"), Message("evinit", true, QString("PARTY"), end));

    clock.SkipDate(7200);
    const Guest late = Enter("Dee");
    Settle();
    EXPECT_THAT(late->All("evinit"), testing::IsEmpty());
}

TEST_F(TableRoomTest, OnlyAnAdministratorSuspendsAndTheSuspectKeepsTheirChips) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    const auto elsewhere = bob.player->Join("11002", roomType, roomData);
    const auto lastJoined = bob.player->Join("11003", roomType, roomData);
    const auto rewards = bob.player->JoinRewardRoom();
    Sit(bob, 4);
    ann->Send("suspend", bob.Id(), 2, false);
    ann->Next("info");
    EXPECT_FALSE(context.accounts.SuspendedUntil(bob.Id()));

    service.SetAdmin(ann.Id());
    const QString end = DateText(core::UtcNow().addDays(2));
    EXPECT_EQ(ann->Ask("suspend", bob.Id(), 2, false), Message("suspend", true, QString("Bob"), end));
    bob->Next("lob");
    elsewhere->Next("lob");
    EXPECT_FALSE(rewards->Ask("FREECHIPS").GetBool(0));
    EXPECT_EQ(ann->Ask("suspend", bob.Id(), 5, false), Message("suspend", false, QString("Bob"), end));
    EXPECT_TRUE(ann->Ask("suspend", bob.Id(), 5, true).GetBool(0));
    EXPECT_EQ(service.Chips(bob.Id()), Wealth);
    EXPECT_THROW(Enter(*bob.player), std::runtime_error);
}

} // namespace
} // namespace service
