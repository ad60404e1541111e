#include "service/tables/ShapeRooms.h"
#include "service/tables/TableRooms.h"
#include "service/tables/TableTest.h"

using namespace protocol::literals;

namespace service {
namespace {

using namespace shapes;

constexpr double Unit = BuyIn / 10;

// A game that the service's own list does not name offers its room from wherever it is built, before the
// service starts.
constexpr auto AddedGuessType = "GuessAdded";
void RegisterAddedRooms(Rooms& rooms) {
    rooms.Register<GuessRoom>(AddedGuessType);
}
const bool addedRooms = (AddTableRooms(&RegisterAddedRooms), true);

class RoundShapesTest : public TableTest {
protected:
    RoundShapesTest() {
        context.rooms.Register<BankRoom>(BankRoom::TypeName);
        context.rooms.Register<DiceRoom>(DiceRoom::TypeName);
        context.rooms.Register<GuessRoom>(GuessRoom::TypeName);
        for (const QString& computer : ComputerPlayers::Ids())
            service.SetChips(computer, 1e9);
        houseTake = 0;
    }

    Guest Arrive(const QString& name) {
        Guest guest = Enter(name);
        people << guest.Id();
        return guest;
    }

    // What the players and the computer players have, at the table and off it, and what the house has won.
    double AllChips() {
        double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble();
        for (const QString& player : people + ComputerPlayers::Ids())
            total += service.Chips(player);
        return total + double(houseTake);
    }

    static int Sit(const Guest& guest, int seat, double amount = BuyIn) {
        return TableTest::Sit(guest, seat, amount, Joined);
    }

    // The next message of the declaration whose value of that name is the place.
    static Heard NextAt(const Guest& guest, const MessageSpec& spec, std::string_view name, int place) {
        for (;;)
            if (Heard message = guest->Next(spec); message.Int(name) == place)
                return message;
    }

    static double StackIn(const Heard& stacks, int place) {
        for (int at = 0; at < stacks.Records(); ++at)
            if (stacks.Record(at).Int("place") == place)
                return stacks.Record(at).Double("stack");
        return -1;
    }

    QStringList people;
};

TEST_F(RoundShapesTest, ThoseWhoAskForTheBankAndMayHoldItTakeItInTurn) {
    UseTable("901", BankRoom::TypeName);
    const Guest ann = Arrive("Ann"), bob = Arrive("Bob"), cid = Arrive("Cid");
    // Only VIP members may bank.
    service.SetVip(ann.Id(), 365);
    service.SetVip(bob.Id(), 365);
    const double start = AllChips();
    const int a = Sit(ann, 1, 4 * BuyIn), b = Sit(bob, 2, 4 * BuyIn);
    Sit(cid, 3);
    for (const Guest* guest : {&ann, &bob, &cid})
        EXPECT_EQ((*guest)->Ask<AskBank>(BankAsked, "asks"_f = true),
                  protocol::Build<BankAsked>("asks"_f = true));

    std::vector<int> bankers;
    const auto playRounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            bankers.push_back(ann->Next(Banker).Int("banker"));
            ann->Next(Stacks);
            EXPECT_EQ(AllChips(), start) << "round " << bankers.size();
        }
    };
    playRounds(4);
    ann->Send<AskBank>("asks"_f = false);
    playRounds(2);
    bob->Send<protocol::common::Stand>();
    cid->Send<protocol::common::Stand>();
    playRounds(1);
    const int first = std::min(a, b), second = std::max(a, b);
    EXPECT_THAT(bankers, testing::ElementsAre(first, second, first, second, b, b, HousePlace));
}

TEST_F(RoundShapesTest, TheWindowClosesWhenAllAreDoneOrAtItsDeadlineWithTheDefaultForTheRest) {
    UseTable("902", BankRoom::TypeName);
    const Guest ann = Arrive("Ann"), bob = Arrive("Bob");
    service.SetVip(bob.Id(), 365);
    const int a = Sit(ann, 1, 4 * BuyIn), b = Sit(bob, 2, 4 * BuyIn);
    bob->Send<AskBank>("asks"_f = true);

    // Bob banks; Ann stakes three units at once, and the computer players soon after.
    ASSERT_EQ(ann->Next(Banker).Int("banker"), b);
    const double opened = clock.Now();
    ann->Send<Stake>("units"_f = 3);
    ann->Send<Stake>("units"_f = 4);
    EXPECT_EQ(NextAt(ann, Staked, "seat", a),
              protocol::Build<Staked>("seat"_f = a, "units"_f = 3, "paid"_f = 3 * Unit));
    ann->Next(BankOpen);
    EXPECT_LT(clock.Now() - opened, 10);
    EXPECT_EQ(std::ranges::count(ann->All(Staked), a, [](const Heard& bet) { return bet.Int("seat"); }), 1);

    // With Bob gone the house banks, and Ann, who lets the time run out, stakes one unit at the deadline.
    bob->Send<protocol::common::Stand>();
    EXPECT_EQ(ann->Next(Banker).Int("banker"), HousePlace);
    const double reopened = clock.Now();
    EXPECT_EQ(NextAt(ann, Staked, "seat", a),
              protocol::Build<Staked>("seat"_f = a, "units"_f = 1, "paid"_f = Unit));
    EXPECT_GE(clock.Now() - reopened, 10);
}

TEST_F(RoundShapesTest, GuestsBetWithChipsFromTheirAccountAndTakeThemHome) {
    UseTable("903", DiceRoom::TypeName);
    const Guest ann = Arrive("Ann"), gus = Arrive("Gus"), hal = Arrive("Hal");
    const double start = AllChips();
    Sit(ann, 1);
    ann->Next(DiceBetting);

    const std::pair<int, int> bets[] = {{1, 2}, {2, 1}, {1, 1}, {3, 1}, {4, 1}};
    for (const auto& [face, units] : bets)
        gus->Send<DiceStake>("face"_f = face, "units"_f = units);
    hal->Send<DiceStake>("face"_f = 6, "units"_f = 2);
    Settle();
    // At most three bets, none twice on a face; the stake that a guest brings is the largest buy-in.
    std::vector<std::pair<int, int>> placed;
    for (const Heard& bet : ann->All(DiceStaked))
        if (bet.Int("place") == 8)
            placed.emplace_back(bet.Int("face"), bet.Int("units"));
    EXPECT_THAT(placed, testing::ElementsAre(std::pair(1, 2), std::pair(2, 1), std::pair(3, 1)));
    EXPECT_EQ(ann->All(DiceStaked).back(),
              protocol::Build<DiceStaked>("place"_f = 9, "face"_f = 6, "units"_f = 2));
    EXPECT_EQ(service.Chips(gus.Id()), Wealth - 4 * BuyIn);
    EXPECT_EQ(context.stakes.Amount(roomId, gus.Id()), 4 * BuyIn);

    // A guest who goes before the throw leaves the bets to be settled, and its chips go home after it.
    hal->connection->Disconnect();
    Settle();
    EXPECT_EQ(service.Chips(hal.Id()), Wealth - 4 * BuyIn);

    // Nor can a guest take a seat while their chips are on the table.
    gus->Send<protocol::common::Buy>("seat"_f = 2, "amount"_f = BuyIn);
    gus->Next(shapes::Refused);

    const int face = ann->Next(Rolled).Int("face");
    gus->Send<DiceStake>("face"_f = 5, "units"_f = 1);
    const Heard stacks = ann->Next(Stacks);
    double won = 0;
    for (const auto& [bet, units] : placed)
        won += bet == face ? units * Unit * 5 : -units * Unit;
    EXPECT_EQ(StackIn(stacks, 8), 4 * BuyIn + won);
    EXPECT_EQ(std::ranges::count(ann->All(DiceStaked), 8, [](const Heard& bet) { return bet.Int("place"); }),
              3);
    EXPECT_EQ(service.Chips(gus.Id()), Wealth + won);
    EXPECT_EQ(context.stakes.Amount(roomId, gus.Id()), 0);
    EXPECT_EQ(service.Chips(hal.Id()), Wealth + (face == 6 ? 2 * Unit * 5 : -2 * Unit));
    EXPECT_EQ(context.stakes.Amount(roomId, hal.Id()), 0);
    EXPECT_EQ(AllChips(), start);
}

TEST_F(RoundShapesTest, OnePlayerPlaysAgainstTheHouseAndTheRoundEndsWhenTheyLeave) {
    UseTable("904", GuessRoom::TypeName);
    const Guest ann = Arrive("Ann");
    const double start = AllChips();
    Sit(ann, 1);

    ann->Next(GuessTurn);
    ann->Send<Pick>("higher"_f = 1);
    const double afterPick = ann->Next(Picked).Double("stack");
    EXPECT_EQ(std::abs(afterPick - BuyIn), Unit);
    ann->Next(Stacks);
    EXPECT_EQ(AllChips(), start);

    // Her time runs out, and she is taken to say higher.
    ann->Next(GuessTurn);
    const double turnAt = clock.Now();
    EXPECT_EQ(ann->Next(Picked).Int("higher"), 0);
    EXPECT_GE(clock.Now() - turnAt, 8);

    ann->Next(GuessTurn);
    ann->Send<protocol::common::Stand>();
    ann->Next(Stacks);
    Settle();
    EXPECT_THAT(ann->All(Joined), testing::SizeIs(1));
    EXPECT_EQ(context.stakes.Amount(roomId, ann.Id()), 0);
    EXPECT_EQ(AllChips(), start);
}

TEST_F(RoundShapesTest, ARoomAddedFromOutsideTheServiceIsOfferedAndPlays) {
    ASSERT_TRUE(addedRooms);
    UseTable("905", AddedGuessType);
    const Guest ann = Arrive("Ann");
    Sit(ann, 1);
    ann->Next(GuessTurn);
    ann->Send<Pick>("higher"_f = 1);
    EXPECT_EQ(ann->Next(Picked).Int("higher"), 1);
}

} // namespace
} // namespace service
