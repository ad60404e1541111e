#include "service/tables/HighLowRoom.h"
#include "protocol/tables/HighLow.h"
#include "service/tables/RandomTable.h"

#include <map>

using namespace protocol::literals;

namespace service {
namespace {

namespace wire = protocol::highlow;

// The options that a turn offers.
QStringList OptionsOf(const Fields& turn) {
    return turn.String("options").split('~', Qt::SkipEmptyParts);
}

class HighLowAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        const auto turn = As(wire::Turn, message);
        if (!turn || turn->String("conId") != person.guest.Id() || !random.Chance(0.9))
            return;
        QStringList options = OptionsOf(*turn);
        // Now and then an option that is not offered, or two answers to one turn.
        person.guest->Send<wire::Choose>("option"_f = random.Int(0, 7));
        person.guest->Send<wire::Choose>("option"_f =
                                             options.at(random.Int(0, int(options.size()) - 1)).toInt());
    }

    std::optional<Arrival> SeatTaken(const Message& message) const override {
        return ArrivalBy(wire::Sat, message);
    }
    std::optional<int> SeatLeft(const Message& message) const override {
        return SeatBy({&wire::Stood}, message);
    }

    // Each message that changes a stack shows it, unless the seat has changed hands since.
    void NoteStacks(const Message& message) {
        if (const auto arrival = SeatTaken(message))
            holders[arrival->seat] = arrival->player;
        const auto held = [&](const MessageSpec& spec) {
            auto fields = As(spec, message);
            if (fields && holders[fields->Int("seat")] != fields->String("conId"))
                fields.reset();
            return fields;
        };
        if (const auto blinds = As(wire::Blinds, message))
            ShowStacks(*blinds);
        else if (const auto chosen = held(wire::Chosen))
            ShowStacks(*chosen);
        else if (const auto passed = held(wire::Passed))
            ShowStacks(*passed);
        else if (const auto opened = held(wire::Opened))
            ShowStacks(*opened, "seat", "stack after");
        else if (const auto split = held(wire::Split))
            ShowStacks(*split);
        for (const MessageSpec* spec : {&wire::Rebought, &wire::CashedOut})
            if (const auto done = As(*spec, message); done && done->Form() == 0)
                ShowStacks(*done);
    }

    // The blinds, and each turn as its tile is opened, are settled as they are shown; the pot that they feed
    // is the table's, and in the store too.
    void NoteSettled(const Message& message) {
        if (const auto blinds = As(wire::Blinds, message))
            for (int at = 0; at < blinds->Records(); ++at)
                RandomTable::NoteSettled(blinds->Record(at).String("conId"),
                                         -blinds->Record(at).Double("blind"));
        for (const MessageSpec* spec : {&wire::Passed, &wire::Opened})
            if (const auto turn = As(*spec, message))
                RandomTable::NoteSettled(turn->String("conId"),
                                         turn->Double("pot before") - turn->Double("pot after"));
    }

    void OnSpectatorHears(const Message& message) override {
        NoteStacks(message);
        NoteSettled(message);
        if (const auto takes = As(wire::HouseTakes, message)) {
            houseTake += takes->Double("pot");
        } else if (const auto split = As(wire::Split, message)) {
            ++splits;
            houseTake += split->Double("house's share");
        } else if (const auto opened = As(wire::Opened, message)) {
            ++results[opened->Bool("won") + 2 * opened->Bool("insurance")];
            exterminators += opened->Bool("exterminator");
            const std::vector<int> tiles = opened->Ints("tile");
            EXPECT_NE(tiles.at(0), tiles.at(1)) << message;
        }
    }

    std::map<int, QString> holders;
    int splits = 0;
    int exterminators = 0;
    std::array<int, 3> results{};
};

TEST_F(HighLowAtRandom, KeepsItsChipsAcrossCarriedPots) {
    UseTable("highlow", "HighLow");
    PlayRounds({1, 2, 3, 4, 5, 6, 7}, {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                                       .requests = {&wire::Choose, &wire::CashOut, &wire::AskState},
                                       .newRound = wire::Reset,
                                       .roundEnd = wire::Experience,
                                       .rebuyOffer = wire::RebuyOffer});
#ifdef NDEBUG
    // The sanitizers' shorter run seldom sees a win empty the pot.
    EXPECT_GT(exterminators, 0);
#endif
    EXPECT_GT(splits, 0);
    EXPECT_THAT(results, testing::Each(testing::Gt(0)));
}

class HighLowRoomTest : public TableTest {
protected:
    HighLowRoomTest() { UseTable("highlow", "HighLow"); }
};

TEST_F(HighLowRoomTest, TheBlindsListEverySeatThatPaidOneThoughItStoodUpBeforeTheyWereShown) {
    const Guest ann = Enter("Ann");
    const Guest bob = Enter("Bob");
    ann->Send<protocol::common::Buy>("seat"_f = 3, "amount"_f = BuyIn);
    ann.NextOwn(wire::Sat);
    bob->Send<protocol::common::Buy>("seat"_f = 4, "amount"_f = BuyIn);
    bob.NextOwn(wire::Sat);
    // The messages of a type that Ann has heard so far, and the next one after them.
    std::map<const MessageSpec*, std::size_t> read;
    const auto next = [&](const MessageSpec& spec) {
        while (read[&spec] < ann->All(spec).size()) {
            ann->Next(spec);
            ++read[&spec];
        }
        ++read[&spec];
        return ann->Next(spec);
    };
    const auto payers = [](const Heard& blinds) {
        QStringList ids;
        for (int at = 0; at < blinds.Records(); ++at)
            ids << blinds.Record(at).String("conId");
        return ids;
    };
    while (!payers(next(wire::Blinds)).contains(bob.Id())) {
    }
    // Bob is dealt into the next game too, and stands up while its tiles are shuffled.
    next(wire::Countdown);
    next(wire::Shuffle);
    bob->Send<protocol::common::Stand>();
    const Heard blinds = next(wire::Blinds);
    double paid = 0;
    for (int at = 0; at < blinds.Records(); ++at)
        paid += blinds.Record(at).Double("blind");
    EXPECT_TRUE(payers(blinds).contains(bob.Id())) << blinds;
    EXPECT_EQ(paid, blinds.Double("pot after") - blinds.Double("pot before")) << blinds;
}

// A turn's result is shown after its stake has flown. A player who stands up in between and sits down again
// at once, at the same seat, has a new stack there, which the result must not overwrite with the old one.
TEST_F(HighLowRoomTest, ATurnsResultNamesNobodyOnceItsPlayerHasLeftTheSeat) {
    const Guest ann = Enter("Ann");
    ann->Send<protocol::common::Buy>("seat"_f = 4, "amount"_f = BuyIn);
    ann.NextOwn(wire::Sat);
    const Heard turn = ann.NextOwn(wire::Turn);
    clock.Advance(2);
    ann->Send<wire::Choose>("option"_f = OptionsOf(turn).front().toInt());
    ann.NextOwn(wire::Chosen);
    ann->Send<protocol::common::Stand>();
    ann->Send<protocol::common::Buy>("seat"_f = 4, "amount"_f = 2 * BuyIn);
    EXPECT_EQ(ann.NextOwn(wire::Sat).Double("stack"), 2 * BuyIn);
    clock.Advance(2);
    std::vector<Heard> results;
    for (const MessageSpec* result : {&wire::Passed, &wire::Opened})
        std::ranges::copy_if(ann->All(*result), std::back_inserter(results),
                             [](const Heard& shown) { return shown.Int("seat") == 4; });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().String("conId"), QString()) << results.front();
}

// A seat tops up between games, to ten largest buy-ins: what does not fit stays in the account, and a full
// seat hears why nothing was added. It used to be told that the seat could not be taken.
TEST_F(HighLowRoomTest, ASeatTopsUpBetweenGamesToTheTablesLimit) {
    const Guest ann = Enter("Ann");
    ann->Send<protocol::common::Buy>("seat"_f = 4, "amount"_f = BuyIn);
    ann.NextOwn(wire::Sat);
    ann->Send<protocol::common::Buy>("seat"_f = -1, "amount"_f = 4 * BuyIn);
    EXPECT_EQ(ann.NextOwn(wire::Rebought).Double("stack"), 5 * BuyIn);
    ann->Send<protocol::common::Buy>("seat"_f = -1, "amount"_f = 9 * BuyIn);
    const Heard topUp = ann.NextOwn(wire::Rebought);
    EXPECT_EQ(topUp.Double("stack"), 10 * BuyIn);
    EXPECT_EQ(topUp.Double("balance"), Wealth - 10 * BuyIn);
    ann->Send<protocol::common::Buy>("seat"_f = -1, "amount"_f = BuyIn);
    EXPECT_EQ(ann->Next(wire::Rebought).String("reason"),
              "Top-up refused: your seat already holds as many chips as this table allows");
    ann.NextOwn(wire::Turn);
    ann->Send<protocol::common::Buy>("seat"_f = -1, "amount"_f = BuyIn);
    EXPECT_EQ(ann->Next(wire::Rebought).String("reason"), BetweenRounds);
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - 10 * BuyIn);
}

// A game runs for minutes and shows the blinds and each turn's result as they come. A crash takes none of
// what has been shown back, and the pot that they fed stays the table's: it is there for the next game after
// a restart, with not a chip more or less in the store.
TEST_F(HighLowRoomTest, ShownBlindsAndTurnsAndThePotOutlastACrash) {
    service.KeepOnDisk();
    const Guest ann = Enter("Ann");
    ann->Send<protocol::common::Buy>("seat"_f = 4, "amount"_f = BuyIn);
    ann.NextOwn(wire::Sat);
    const double blind = [&] {
        const Heard blinds = ann->Next(wire::Blinds);
        for (int at = 0; at < blinds.Records(); ++at)
            if (blinds.Record(at).String("conId") == ann.Id())
                return blinds.Record(at).Double("blind");
        throw std::logic_error("Ann paid no blind");
    }();
    for (;;) {
        const Heard turn = ann.NextOwn(wire::Turn);
        // The wheel shows the options first.
        clock.Advance(2);
        // The last option is never a pass, which would show no tiles.
        const QStringList options = OptionsOf(turn);
        ann->Send<wire::Choose>("option"_f = options.back().toInt());
        if (options.back() != "0")
            break;
    }
    const Heard shown = ann.NextOwn(wire::Opened);
    const double stake = shown.Double("stake"),
                 change = shown.Double("stack after") - shown.Double("stack before") - stake;
    ASSERT_NE(change, 0);
    // Every account, stake and pot, as the store holds them.
    QStringList accounts = ComputerPlayers::Ids();
    accounts << ann.Id();
    const auto store = [&] {
        Database& database = service.Context().database;
        double total = database.Scalar("SELECT total(amount) FROM stakes").toDouble() +
                       database.Scalar("SELECT total(amount) FROM pots").toDouble();
        for (const QString& account : accounts)
            total += service.Chips(account);
        return total;
    };
    const double before = store();
    service.Stop();
    service.Start();
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - blind + change);
    EXPECT_EQ(service.Context().database.Scalar("SELECT amount FROM pots").toDouble(),
              shown.Double("pot after"));
    EXPECT_EQ(store(), before);
}

} // namespace
} // namespace service
