#include "service/tables/HighLowRoom.h"
#include "service/tables/RandomTable.h"

#include <map>

namespace service {
namespace {

class HighLowAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        if (message.Type() != "turn" || message.GetString(2) != person.guest.Id() || !random.Chance(0.9))
            return;
        QStringList options = message.GetString(7).split('~', Qt::SkipEmptyParts);
        // Now and then an option that is not offered, or two answers to one turn.
        person.guest->Send("bet", random.Int(0, 7));
        person.guest->Send("bet", options.at(random.Int(0, int(options.size()) - 1)).toInt());
    }

    std::optional<Arrival> SeatTaken(const Message& message) const override {
        if (message.Type() != "sit" || !message.GetBool(0))
            return std::nullopt;
        return Arrival{message.GetInt(2), message.GetString(4), message.GetDouble(9)};
    }

    std::optional<int> SeatLeft(const Message& message) const override {
        if (message.Type() != "stnd" || !message.GetBool(0))
            return std::nullopt;
        return message.GetInt(2);
    }

    // Each message that changes a stack shows it, unless the seat has changed hands since.
    void NoteStacks(const Message& message) {
        const QString& type = message.Type();
        if (const auto arrival = SeatTaken(message))
            holders[arrival->seat] = arrival->player;
        const auto holds = [&](int seatAt, int conIdAt) {
            return holders[message.GetInt(seatAt)] == message.GetString(conIdAt);
        };
        if (type == "bli")
            for (int at = 1; at + 1 < message.Count(); at += 5)
                shownStacks[message.GetInt(at)] = message.GetDouble(at + 3);
        else if (type == "bet" && holds(0, 2))
            ShowStacks(message, message.Count(), 0, 3);
        else if (type == "pas" && holds(0, 2))
            ShowStacks(message, message.Count(), 0, 4);
        else if (type == "opn" && holds(0, 2))
            ShowStacks(message, message.Count(), 0, 7);
        else if (type == "spl" && holds(0, 2))
            ShowStacks(message, message.Count(), 0, 3);
        else if ((type == "buy" || type == "cash") && message.GetBool(0))
            ShowStacks(message, message.Count(), 1, 3);
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        NoteStacks(message);
        if (type == "fin") {
            houseTake += message.GetDouble(0);
        } else if (type == "spl") {
            ++splits;
            houseTake += message.GetDouble(5);
        } else if (type == "opn") {
            ++results[message.GetBool(11) + 2 * message.GetBool(13)];
            exterminators += message.GetBool(12);
            EXPECT_NE(message.GetInt(14), message.GetInt(15)) << message;
        } else if (type == "res") {
            // What the pot carries over is the house's until somebody wins it.
            const auto* room = dynamic_cast<const HighLowRoom*>(context.rooms.Find(roomId));
            houseTake += double(room->CarriedPot()) - carried;
            carried = double(room->CarriedPot());
        }
    }

    std::map<int, QString> holders;
    double carried = 0;
    int splits = 0;
    int exterminators = 0;
    std::array<int, 3> results{};
};

TEST_F(HighLowAtRandom, KeepsItsChipsAcrossCarriedPots) {
    UseTable("highlow", "HighLow");
    PlayRounds({1, 2, 3, 4, 5, 6, 7}, {"bet", "cash", "init"},
               Layouts(protocol::highlow::All.begin(), protocol::highlow::All.end()));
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
    ann->Send("buy", 3, BuyIn);
    ann.NextOwn("sit", 4);
    bob->Send("buy", 4, BuyIn);
    bob.NextOwn("sit", 4);
    // The messages of a type that Ann has heard so far, and the next one after them.
    std::map<QString, std::size_t> read;
    const auto next = [&](const QString& type) {
        while (read[type] < ann->All(type).size()) {
            ann->Next(type);
            ++read[type];
        }
        ++read[type];
        return ann->Next(type);
    };
    const auto payers = [](const Message& blinds) {
        QStringList ids;
        for (int at = 1; at + 1 < blinds.Count(); at += 5)
            ids << blinds.GetString(at + 2);
        return ids;
    };
    while (!payers(next("bli")).contains(bob.Id())) {
    }
    // Bob is dealt into the next game too, and stands up while its tiles are shuffled.
    next("cnt");
    next("rnd");
    bob->Send("stnd");
    const Message blinds = next("bli");
    double paid = 0;
    for (int at = 1; at + 1 < blinds.Count(); at += 5)
        paid += blinds.GetDouble(at + 4);
    EXPECT_TRUE(payers(blinds).contains(bob.Id())) << blinds;
    EXPECT_EQ(paid, blinds.GetDouble(blinds.Count() - 1) - blinds.GetDouble(0)) << blinds;
}

// A turn's result is shown after its stake has flown. A player who stands up in between and sits down again
// at once, at the same seat, has a new stack there, which the result must not overwrite with the old one.
TEST_F(HighLowRoomTest, ATurnsResultNamesNobodyOnceItsPlayerHasLeftTheSeat) {
    const Guest ann = Enter("Ann");
    ann->Send("buy", 4, BuyIn);
    ann.NextOwn("sit", 4);
    const Message turn = ann.NextOwn("turn", 2);
    clock.Advance(2);
    ann->Send("bet", turn.GetString(7).split('~', Qt::SkipEmptyParts).front().toInt());
    ann.NextOwn("bet", 2);
    ann->Send("stnd");
    ann->Send("buy", 4, 2 * BuyIn);
    EXPECT_EQ(ann.NextOwn("sit", 4).GetDouble(9), 2 * BuyIn);
    clock.Advance(2);
    std::vector<Message> results;
    for (const QString type : {"pas", "opn"})
        std::ranges::copy_if(ann->All(type), std::back_inserter(results),
                             [](const Message& result) { return result.GetInt(0) == 4; });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().GetString(2), QString()) << results.front();
}

// A game runs for minutes and shows each turn's result as it comes. A crash takes none of what has been shown
// back: only what is still in play goes home as if the game had never begun.
TEST_F(HighLowRoomTest, AShownTurnOutlastsACrash) {
    service.KeepOnDisk();
    const Guest ann = Enter("Ann");
    ann->Send("buy", 4, BuyIn);
    ann.NextOwn("sit", 4);
    for (;;) {
        const Message turn = ann.NextOwn("turn", 2);
        // The wheel shows the options first.
        clock.Advance(2);
        // The last option is never a pass, which would show no tiles.
        const QStringList options = turn.GetString(7).split('~', Qt::SkipEmptyParts);
        ann->Send("bet", options.back().toInt());
        if (options.back() != "0")
            break;
    }
    const Message shown = ann.NextOwn("opn", 2);
    const double stake = shown.GetDouble(5), change = shown.GetDouble(7) - shown.GetDouble(6) - stake;
    ASSERT_NE(change, 0);
    service.Stop();
    service.Start();
    EXPECT_EQ(service.Chips(ann.Id()), Wealth + change);
}

} // namespace
} // namespace service
