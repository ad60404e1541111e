/*
 * Plays guests against the service's table rooms and checks what each exchange leaves behind in
 * chips, messages, listed rooms and friendships. The tests call Enter to join the room that
 * roomId, roomType and roomData describe, then Sit to stake a buy-in, and read the replies with
 * Next, Ask or All. Those three fields are shared state, so they must be set before the Enter they
 * are meant for. Balances are compared exactly: a guest starts with 1,000,000 chips and has
 * 900,000 left after sitting down with the smallest buy-in. Tests move time on through the clock,
 * and Settle lets pending work finish before state is read.
 */
#include "protocol/tables/Common.h"
#include "protocol/tables/Gaple.h"
#include "protocol/tables/QiuQiu.h"
#include "service/Text.h"
#include "service/tables/TableTerms.h"
#include "service/tables/TableTest.h"
#include "support/MessageForms.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <iomanip>
#include <limits>

using namespace protocol::literals;

namespace service {
namespace {

namespace common = protocol::common;
namespace qiuqiu = protocol::qiuqiu;
using TableRoomTest = TableTest;

TEST_F(TableRoomTest, ARefusedBuyInCostsNothing) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    // The four sums are negative, one chip short at 99,999, not whole at 100,000.5, and one chip
    // above four buy-ins at 400,001.
    for (const double amount : {-BuyIn, BuyIn - 1, BuyIn + 0.5, 4 * BuyIn + 1}) {
        ann->connection->Send(protocol::Message(common::Buy.Type(), 4, amount));
        EXPECT_EQ(ann->Next(common::WrongAmount), protocol::Build<common::WrongAmount>("allowed"_f = false));
    }
    Sit(ann, 4);
    // Ann already sits at 4 and may not take 5 as well, Bob asks for her seat, and seats 0 and 8
    // get the same answer as a taken one.
    for (const auto& [guest, seat] : {std::pair(&ann, 5), {&bob, 4}, {&bob, 0}, {&bob, 8}}) {
        (*guest)->Send<common::Buy>("seat"_f = seat, "amount"_f = BuyIn);
        (*guest)->Next(common::SeatTaken);
    }
    // The sum asked for is a proper buy-in this time, but Bob owns 99,999 chips, so it is the
    // purse that makes it wrong.
    service.SetChips(bob.Id(), BuyIn - 1);
    bob->Send<common::Buy>("seat"_f = 5, "amount"_f = BuyIn);
    bob->Next(common::WrongAmount);
    // Four wrong sums and one second seat cost Ann nothing, and the accepted buy-in is taken once:
    // 1,000,000 - 100,000 = 900,000.
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn);
    EXPECT_EQ(service.Chips(bob.Id()), BuyIn - 1);
}

TEST_F(TableRoomTest, TheServiceDecidesWhatARoomIs) {
    roomId = "12401";
    // Apart from the level, these are claims that the service must not believe. They have to be in
    // place before Enter, which passes them on to Join.
    roomData = {{"Level", "7"}, {"Status", "Free"}, {"Game", "Cus"}, {"Region", "Moon"}, {"Six", "99"}};
    const Guest ann = Enter("Ann");
    // The five values are read as one string, so a single comparison shows that none of Free, Cus,
    // Moon or 99 got into the listing.
    EXPECT_EQ(Listed("Status") + Listed("Game") + Listed("Guest") + Listed("Region") + Listed("Six"),
              "VIPQiuQiu1Macau");
    EXPECT_EQ(context.rooms.TableOf(ann.Id()), context.rooms.Find(roomId));
    // Level 7 was accepted above, while 10, -1 and a word that is no number make Join throw.
    for (const char* level : {"10", "-1", "high"})
        EXPECT_THROW(ann.player->Join("2", roomType, {{"Level", level}}), std::runtime_error);
}

TEST_F(TableRoomTest, NobodyOpensAListedTableOnOtherTerms) {
    support::TestPlayer& eve = service.SignIn("Eve");
    // Each entry pairs a room id with a game type or level that the id does not stand for. Room
    // 11001, for instance, opens as 4CardN at level 0 in other tests but is refused at level 4.
    const std::tuple<QString, QString, QString> frauds[] = {
        {"11001", "4CardN", "4"}, {"11001", "Gaple", "0"},  {"11001", "QQP", "0"},
        {"11002", "4CardN", "1"}, {"10001", "4CardN", "0"}, {"17151", "Gaple", "0"}};
    for (const auto& [id, type, level] : frauds)
        EXPECT_THROW(eve.Join(id, type, {{"Level", level}}), std::runtime_error) << id.toStdString();

    roomId = "10001";
    // The type fits the id here, so the join succeeds, but the rule the player asked for is
    // replaced and the room is listed with NoRule.
    const auto premium = eve.Join(roomId, "QQP", {{"Level", "0"}, {"Rule", "AllInOnly"}});
    EXPECT_EQ(Listed("Rule"), "NoRule");
    const auto overflow = eve.Join("13052", "Gaple", {{"Level", "0"}});
    // The leading zero makes this another id than 11001, so level 3 is let in, but the room must
    // stay out of the list checked below. The seats are held in variables to keep the rooms
    // occupied until then.
    const auto odd = eve.Join("011001", "4CardN", {{"Level", "3"}});
    EXPECT_THAT(context.rooms.List({}, {}),
                testing::ElementsAre(context.rooms.Find("10001"), context.rooms.Find("13052")));
}

// Only what converts to chips exactly, and with room to add to it, is an amount: a double holds every whole
// number up to 2^53, and converting 2^63 or more to 64 bits is undefined.
TEST(IsWholeChips, TakesWholePositiveAmountsBelowItsLimitAndNothingElse) {
    // At this size neighbouring doubles are 0.125 apart, so Limit - 1, Limit - 0.5 and Limit + 1
    // are exact values and do not round to the limit itself.
    constexpr double Limit = 1e15;
    // Powers of two from ldexp are exact. The nextafter case below is 2^63 - 1024, the largest
    // double that would still fit in 64 signed bits, and it too is refused because it lies above
    // the limit.
    const double twoTo53 = std::ldexp(1.0, 53), twoTo63 = std::ldexp(1.0, 63);
    // Negative zero compares equal to zero, and NaN makes every ordered comparison false, so a
    // check that only rejects what is too small or too large would let NaN through.
    const std::pair<double, bool> cases[] = {
        {1, true},
        {1000, true},
        {Limit - 1, true},
        {0, false},
        {-0.0, false},
        {-1, false},
        {0.5, false},
        {1000.5, false},
        {Limit - 0.5, false},
        {Limit, false},
        {Limit + 1, false},
        {twoTo53, false},
        {twoTo53 + 2, false},
        {twoTo63, false},
        {-twoTo63, false},
        {std::nextafter(twoTo63, 0.0), false},
        {std::numeric_limits<double>::max(), false},
        {std::numeric_limits<double>::denorm_min(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
    };
    // Seventeen digits tell any two doubles apart. With the default of six, Limit - 1 and Limit
    // would both be printed as 1e+15.
    for (const auto& [amount, whole] : cases)
        EXPECT_EQ(IsWholeChips(amount), whole) << std::setprecision(17) << amount;
}

TEST_F(TableRoomTest, AnAmountThatIsNoNumberChangesNothing) {
    const Guest ann = Enter("Ann");
    // Misfits on purpose, sent as they stand: a checked build refuses to build them.
    const double amounts[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    // Waiting for the tiles first means that the bad bets arrive after a mini game has been handed
    // out, so they are not dropped merely for want of one.
    ann->Ask<common::AskMiniGame>(common::MiniGameTiles);
    for (const double amount : amounts)
        ann->connection->Send(protocol::Message(common::PlayMiniGame.Type(), amount));
    for (const double amount : amounts)
        ann->connection->Send(protocol::Message(common::Buy.Type(), 4, amount));
    Sit(ann, 4);
    // A raise out of turn could be ignored for that reason alone, so the bad raises wait until it
    // is Ann's turn.
    ann.NextOwn(qiuqiu::Turn);
    const auto heard = ann->messages.size();
    for (const double amount : amounts)
        ann->connection->Send(protocol::Message(qiuqiu::Raise.Type(), amount));
    // The Pong marks that the raises sent before it have been dealt with. It is also the one
    // message allowed on top of those counted, so any answer to a raise would break the next
    // check.
    ann->Ask<common::Ping>(common::Pong);
    EXPECT_EQ(ann->messages.size(), heard + 1);
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn);
}

// Whatever does not fit the declaration of its type at this table is dropped unanswered, and the player goes
// on. Among the misfits, every swap of two neighbouring values of different kinds in each message that a
// QiuQiu table takes: a swap of two values of one kind is beyond what a declaration can tell.
TEST_F(TableRoomTest, AMessageThatDoesNotFitItsDeclarationIsDroppedAlone) {
    const Guest ann = Enter("Ann");
    // The first misfit differs from a good Buy only in kind, as 100'000 is an integer where BuyIn
    // is a double. The others have a value too many, too few or of the wrong kind.
    std::vector<Message> misfits{Message(common::Buy.Type(), 4, 100'000),
                                 Message(common::Buy.Type(), 4, BuyIn, QString("Ann")),
                                 Message(common::Rebuy.Type(), 4), Message(common::Say.Type(), 7),
                                 Message(common::SendEmoji.Type(), 1, 2)};
    std::vector<const protocol::MessageSpec*> specs(protocol::common::All.begin(),
                                                    protocol::common::All.end());
    specs.insert(specs.end(), protocol::qiuqiu::All.begin(), protocol::qiuqiu::All.end());
    int swaps = 0;
    for (const protocol::MessageSpec* spec : specs) {
        // Only messages that players send to the room are of use here; the rest of the
        // declarations describe what the room sends.
        if (spec->direction != protocol::ToRoom)
            continue;
        const Message example = support::Example(*spec);
        // Writing at + 1 < Count() lets a message with no value or a single one pass without a
        // swap.
        for (int at = 0; at + 1 < example.Count(); ++at) {
            Message swapped = example;
            std::swap(swapped.Values()[std::size_t(at)], swapped.Values()[std::size_t(at) + 1]);
            // The index tells which kind a value holds. If it is unchanged after the swap, both
            // neighbours are of one kind and the message still fits. Values of int, double,
            // string, string would give two misfits out of three swaps.
            if (swapped.Values()[std::size_t(at)].index() != example.Values()[std::size_t(at)].index()) {
                misfits.push_back(swapped);
                ++swaps;
            }
        }
    }
    // Without a lower bound the test would still pass if the examples stopped yielding swaps and
    // only the five handwritten misfits were left.
    EXPECT_GE(swaps, 6);

    Sit(ann, 4);
    for (const Message& misfit : misfits) {
        // The count is taken anew for each misfit, so a stray answer is blamed on the message that
        // caused it. The Pong must then be the only addition, which shows both that the misfit was
        // dropped and that the connection still works.
        const std::size_t heard = ann->messages.size();
        ann->connection->Send(misfit);
        EXPECT_EQ(ann->Ask<common::Ping>(common::Pong), protocol::Build<common::Pong>()) << misfit;
        EXPECT_EQ(ann->messages.size(), heard + 1) << misfit << " was answered with " << ann->messages[heard];
    }
    // Ann is still at the table and has paid for one seat only, so none of the misfit buy-ins was
    // carried out.
    EXPECT_EQ(context.rooms.TableOf(ann.Id()), context.rooms.Find(roomId));
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn);
}

TEST_F(TableRoomTest, ComputerPlayersWaitAWhileForAWatcherToSitDown) {
    const Guest ann = Enter("Ann");
    // By now four computer players have joined but no round has begun. The wait does end, since an
    // Experience message reaches Ann although she never sits down.
    clock.Advance(15);
    EXPECT_EQ(ann->All(qiuqiu::Joined).size(), 4u);
    EXPECT_THAT(ann->All(qiuqiu::NewRound), testing::IsEmpty());
    ann->Next(qiuqiu::Experience);
}

// The same regular once sat at two tables at once while others had none to go to.
TEST_F(TableRoomTest, AComputerPlayerSitsAtOneTableAtATimeWhileOthersAreFree) {
    constexpr int Tables = 8, Company = 4;
    // The guests are kept so that earlier tables stay occupied, and their computer players stay
    // busy, while later ones fill up.
    std::vector<Guest> watchers;
    QStringList seated;
    for (int table = 0; table < Tables; ++table) {
        UseTable(QString::number(11001 + table), "4CardN");
        watchers.push_back(Enter(QString("Ann%1").arg(table)));
        clock.Advance(15);
        const std::vector<support::Heard> joined = watchers.back()->All(qiuqiu::Joined);
        // Each table must add exactly four ids, or the total compared at the end would mean
        // nothing.
        ASSERT_EQ(joined.size(), std::size_t(Company));
        for (const support::Heard& joi : joined)
            seated << joi.String("conId");
    }
    // A regular seated at two tables appears twice and is dropped once here, so the list keeps its
    // full 8 * 4 = 32 entries only if all are different.
    seated.removeDuplicates();
    EXPECT_EQ(seated.size(), Tables * Company);
    // With every regular seated, a further table still gets its company.
    UseTable("11009", "4CardN");
    const Guest late = Enter("Late");
    clock.Advance(15);
    EXPECT_EQ(late->All(qiuqiu::Joined).size(), std::size_t(Company));
}

TEST_F(TableRoomTest, ChipsComeBackWhenTheConnectionIsLost) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4);
    // Leaving after the blinds means the loss is known: 100,000 / 100 = 1,000 chips stay in the
    // round, the other 99,000 go home, and the purse ends at 999,000.
    ann->Next(qiuqiu::Blinds);
    ann->connection->Disconnect();
    Settle();
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - BuyIn / 100);
    // Ann was the only guest, so the room is closed once she has gone, although computer players
    // may have sat there.
    EXPECT_FALSE(context.rooms.Find(roomId));
}

TEST_F(TableRoomTest, ARoundThatIsCutShortAfterALeaverMakesAndLosesNoChips) {
    const auto allChips = [&](QStringList players) {
        // Chips on the table are in no purse, so the stakes have to be added to the purses. In
        // SQLite total() gives 0.0 for an empty table, where sum() would give NULL.
        double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble();
        for (const QString& player : players + ComputerPlayers::Ids())
            total += service.Chips(player);
        return total;
    };
    // A purse of 1e9 holds ten thousand of the smallest buy-ins, which keeps the computer players
    // from running short over the twenty attempts.
    for (const QString& computer : ComputerPlayers::Ids())
        service.SetChips(computer, 1e9);
    UseTable("13051", "Gaple");
    // Bob stays as a watcher, so the room still has somebody in it between one attempt and the
    // next.
    const Guest ann = Enter("Ann"), watcher = Enter("Bob");
    // The fixed seed makes the moments of leaving the same in each run, so a failing attempt
    // number can be repeated.
    core::Random random(1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        service.SetChips(ann.Id(), Wealth);
        const Guest again = Enter(*ann.player);
        Sit(again, 1, 4 * BuyIn, protocol::gaple::Joined);
        again->Next(protocol::gaple::Antes);
        // The sum is taken after the purse was reset and the antes were paid, so it covers a round
        // that is already under way.
        const double before = allChips({ann.Id()});
        clock.Advance(random.Real(0, 45));
        again->connection->Disconnect();
        Settle();
        // An attempt in which the leaver heard Stop is not compared, as its round was not cut
        // short.
        if (again->All(protocol::gaple::Stop).empty()) {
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
    ann->Next(qiuqiu::Blinds);
    // The second Blinds opens the second round, so by then the first has been played out and its
    // result is what a crash should restore.
    const support::Heard blinds = ann->Next(qiuqiu::Blinds);
    // The stack is given with the blind already taken, so both are added to get what the last
    // round left. A stack of 98,000 with a blind of 1,000 gives 99,000, and the purse expected
    // after the crash is 999,000.
    double stackBeforeBlind = 0;
    for (int at = 0; at < blinds.Records(); ++at)
        if (const protocol::Fields blind = blinds.Record(at); blind.Int("seat") == 4)
            stackBeforeBlind = blind.Double("stack") + blind.Double("blind");
    // If the first round had left the stack at exactly one buy-in, giving back the buy-in and
    // giving back the last result would look the same.
    ASSERT_NE(stackBeforeBlind, BuyIn);

    // The files as they are while the service runs are what a crash leaves behind.
    for (const QString& file : QDir(folder.path()).entryList({"*.sqlite", "*-wal"}))
        QFile::copy(folder.filePath(file), snapshot.filePath(file));
    // Starting a service on the copy is enough to bring the chips home, as nobody joins a table
    // before they are counted.
    EXPECT_EQ(support::TestService(clock, snapshot.path()).Chips(player.id),
              Wealth - BuyIn + stackBeforeBlind);
}

TEST_F(TableRoomTest, ChatIsLimitedAndEmojiNeedASeat) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    // Who comes in hears of everybody there, itself included, and the others hear of it.
    EXPECT_EQ(ann->Next(common::Presence).String("conId"), ann.Id());
    EXPECT_EQ(ann->Next(common::Presence).String("conId"), bob.Id());
    EXPECT_EQ(bob->Next(common::Presence).String("conId"), ann.Id());
    EXPECT_EQ(bob->Next(common::Presence).String("conId"), bob.Id());
    ann->Send<common::Say>("text"_f = "hello");
    // No time has passed since the first line, so this one brings Ann a Spam notice and must be
    // missing from Bob's chat below.
    ann->Send<common::Say>("text"_f = "again");
    ann->Next(common::Spam);
    ann->Send<common::SendEmoji>("emoji"_f = 1);
    clock.Advance(3);
    ann->Send<common::Say>("text"_f = "later");
    Sit(ann, 4);
    // Emoji 1 was sent without a seat and 30 is sent from one, yet the first Emoji that Bob hears
    // is 2, which shows that neither of the others went out.
    ann->Send<common::SendEmoji>("emoji"_f = 30);
    ann->Send<common::SendEmoji>("emoji"_f = 2);
    EXPECT_EQ(bob->Next(common::Emoji), protocol::Build<common::Emoji>("seat"_f = 4, "emoji"_f = 2));
    EXPECT_THAT(bob->All(common::Chat),
                testing::ElementsAre(protocol::Build<common::Chat>("name"_f = "Ann", "text"_f = "hello"),
                                     protocol::Build<common::Chat>("name"_f = "Ann", "text"_f = "later")));
}

TEST_F(TableRoomTest, AFriendRequestGoesFromSeatToSeatAndOnlyItsReceiverAccepts) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    Sit(ann, 4);
    // The answer's last alternative is a refusal.
    constexpr int Refused = 2;
    // Form gives the alternative counted from zero. Bob is in the room but has not sat down, so
    // asking him at seat 5 is refused.
    EXPECT_EQ(ann->Ask<common::AskFriend>(common::Friend, "status"_f = 0, "seat"_f = 5, "conId"_f = bob.Id())
                  .Form(),
              Refused);
    Sit(bob, 5);
    const Message request =
        ann->Ask<common::AskFriend>(common::Friend, "status"_f = 0, "seat"_f = 5, "conId"_f = bob.Id());
    EXPECT_EQ(request, protocol::Build<common::Friend>(true, "status"_f = 0, "sender"_f = ann.Id(),
                                                       "receiver"_f = bob.Id(), "sender's seat"_f = 4,
                                                       "receiver's seat"_f = 5,
                                                       "receiver's entry"_f = "Bob~Novice~0~pending~1~",
                                                       "sender's entry"_f = "Ann~Novice~0~pending~0~"));
    EXPECT_EQ(bob->Next(common::Friend), request);
    // Status 1 accepts a request. Ann sent this one, so she cannot accept it in Bob's place.
    EXPECT_EQ(ann->Ask<common::AskFriend>(common::Friend, "status"_f = 1, "seat"_f = -1, "conId"_f = bob.Id())
                  .Form(),
              Refused);

    const Message accepted =
        protocol::Build<common::Friend>(true, "status"_f = 1, "sender"_f = bob.Id(), "receiver"_f = ann.Id(),
                                        "sender's name"_f = "Bob", "receiver's name"_f = "Ann");
    // On acceptance the roles turn round: Bob is now the sender and Ann the receiver, and both get
    // the same message.
    EXPECT_EQ(
        bob->Ask<common::AskFriend>(common::Friend, "status"_f = 1, "seat"_f = -1, "conId"_f = ann.Id()),
        accepted);
    EXPECT_EQ(ann->Next(common::Friend), accepted);
    EXPECT_EQ(context.friends.AcceptedFriends(ann.Id()), QStringList{bob.Id()});
}

TEST_F(TableRoomTest, OnlyAnAdministratorStartsAnEventAndEveryTableHearsOfIt) {
    const Guest ann = Enter("Ann");
    // The answer's second alternative is a refusal.
    EXPECT_EQ(ann->Ask<common::StartEvent>(common::Event, "name"_f = "PARTY", "hours"_f = 1).Form(), 1);
    UseTable("13051", "Gaple");
    const Guest bob = Enter("Bob");
    // A private table, which no lobby lists.
    UseTable("private", "Gaple");
    const Guest eve = Enter("Eve");

    service.SetAdmin(ann.Id());
    ann->Send<common::StartEvent>("name"_f = "PARTY", "hours"_f = 2);
    // Two hours are 7200 seconds, so the end must agree with the hours sent and not with the
    // single hour refused before.
    const QString end = DateText(core::UtcNow().addSecs(7200));
    for (const Guest* member : {&bob, &eve})
        EXPECT_EQ((*member)->Next(common::Event),
                  protocol::Build<common::Event>(true, "name"_f = "PARTY", "end"_f = end));
    // Whoever comes in while the event is on is told by RunningEvent instead, with the same end.
    EXPECT_EQ(Enter("Cid")->Next(common::RunningEvent),
              protocol::Build<common::RunningEvent>(true, "name"_f = "PARTY", "end"_f = end));

    // The date moves exactly to the end, at which the event already counts as over.
    clock.SkipDate(7200);
    const Guest late = Enter("Dee");
    // Without this, a message still on its way would be missed and the check for none would pass
    // too early.
    Settle();
    EXPECT_THAT(late->All(common::RunningEvent), testing::IsEmpty());
}

TEST_F(TableRoomTest, OnlyAnAdministratorSuspendsAndTheSuspectKeepsTheirChips) {
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    // Bob is given more tables and a reward room, so that the suspension has to reach further than
    // the table where Ann is.
    const auto elsewhere = bob.player->Join("11002", roomType, roomData);
    const auto lastJoined = bob.player->Join("11003", roomType, roomData);
    const auto rewards = bob.player->JoinRewardRoom();
    Sit(bob, 4);
    ann->Send<common::Suspend>("conId"_f = bob.Id(), "days"_f = 2, "replace"_f = false);
    ann->Next(common::Info);
    EXPECT_FALSE(context.accounts.SuspendedUntil(bob.Id()));

    service.SetAdmin(ann.Id());
    const QString end = DateText(core::UtcNow().addDays(2));
    EXPECT_EQ(
        ann->Ask<common::Suspend>(common::Suspended, "conId"_f = bob.Id(), "days"_f = 2, "replace"_f = false),
        protocol::Build<common::Suspended>("done"_f = true, "name"_f = "Bob", "end"_f = end));
    bob->Next(common::ToLobby);
    elsewhere->Next(common::ToLobby);
    EXPECT_FALSE(support::Granted(rewards->Claim<protocol::rewards::ClaimFreeChips>()));
    // Without replace a running suspension stands: nothing is done, and the answer gives the old
    // end after two days, not five.
    EXPECT_EQ(
        ann->Ask<common::Suspend>(common::Suspended, "conId"_f = bob.Id(), "days"_f = 5, "replace"_f = false),
        protocol::Build<common::Suspended>("done"_f = false, "name"_f = "Bob", "end"_f = end));
    EXPECT_TRUE(
        ann->Ask<common::Suspend>(common::Suspended, "conId"_f = bob.Id(), "days"_f = 5, "replace"_f = true)
            .Bool("done"));
    // Bob had 100,000 chips at the table when he was suspended. The full 1,000,000 shows that they
    // went back to his purse.
    EXPECT_EQ(service.Chips(bob.Id()), Wealth);
    EXPECT_THROW(Enter(*bob.player), std::runtime_error);
}

} // namespace
} // namespace service
