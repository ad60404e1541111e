#include "protocol/tables/Holdem.h"
#include "rules/RMCard.h"
#include "service/tables/RandomTable.h"

#include <set>

namespace service {
namespace {

using rules::CardUtilRm::DecodeCard;

const QString Hidden = "0,0~|0,0~|";

rules::Cards CardsIn(const Message& message, int index) {
    return DecodeCard(message.GetString(index).toStdString()).value_or(rules::Cards{});
}

bool AreReal(const rules::Cards& cards) {
    return std::ranges::all_of(cards, &rules::RMCard::IsValid);
}

class HoldemAtRandom : public RandomTable {
protected:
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

    void OnPersonHears(Person& person, const Message& message) override {
        const Guest& guest = person.guest;
        if (message.Type() == "bac") {
            for (int at = 2; at < message.Count(); at += 5) {
                const rules::Cards cards = CardsIn(message, at + 4);
                ASSERT_EQ(cards.size(), 2u) << message;
                if (message.GetString(at + 2) != guest.Id()) {
                    EXPECT_EQ(message.GetString(at + 4), Hidden) << message;
                    continue;
                }
                EXPECT_TRUE(AreReal(cards)) << message;
                dealt[message.GetInt(at)] = cards;
                for (const rules::RMCard& card : cards)
                    EXPECT_TRUE(cardsSeen.insert(card.Value()).second) << message;
            }
        } else if (message.Type() == "bet" && message.GetString(2) == guest.Id() && random.Chance(0.95)) {
            const int action = random.Int(1, 5);
            const double minRaise = message.GetDouble(5);
            guest->Send("bet", action, action == 4 ? minRaise * random.Int(0, 6) : 0.0);
            // Now and then a second answer, which changes nothing.
            if (random.Chance(0.2))
                guest->Send("bet", random.Int(1, 5), minRaise);
        }
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        if (type == "res") {
            EXPECT_EQ(bets, collected);
            bets = collected = 0;
            folded.clear();
            dealt.clear();
            cardsSeen.clear();
        } else if (type == "bac") {
            for (int at = 2; at < message.Count(); at += 5)
                EXPECT_EQ(message.GetString(at + 4), Hidden);
            ShowStacks(message, 5, 0, 3, 2);
            inFront = message.GetDouble(1) * (message.Count() - 2) / 5;
        } else if (type == "crd") {
            for (int at = 0; at < message.Count(); at += 2)
                EXPECT_TRUE(
                    cardsSeen.insert(rules::RMCard(message.GetInt(at + 1), message.GetInt(at)).Value())
                        .second);
        } else if (type == "fol") {
            folded.insert(message.GetInt(0));
        } else if (type == "opn") {
            ++showdowns;
            EXPECT_GE(message.Count(), 1 + 2 * 4);
            for (int at = 1; at < message.Count(); at += 4) {
                EXPECT_FALSE(folded.contains(message.GetInt(at)));
                if (dealt.contains(message.GetInt(at))) {
                    EXPECT_EQ(CardsIn(message, at + 3), dealt[message.GetInt(at)]);
                }
            }
        } else if (type == "cal" || type == "rai") {
            ShowStacks(message, 5, 0, 3);
            inFront += message.GetDouble(4);
        } else if (type == "all") {
            shownStacks[message.GetInt(0)] = 0;
            inFront += message.GetDouble(3);
        } else if (type == "rnd") {
            bets += std::exchange(inFront, 0);
            for (int at = 1; at + 1 < message.Count(); ++at)
                collected += message.GetDouble(at);
        } else if (type == "win") {
            returns += message.GetBool(5);
            ShowStacks(message, 6, 3, 4);
        } else if (type == "spl") {
            ShowStacks(message, 5, 3, 4);
        } else if (type == "buy" && message.GetBool(0)) {
            shownStacks[message.GetInt(1)] = message.GetDouble(3);
        }
    }

    std::set<int> folded;
    std::set<int> cardsSeen;
    std::map<int, rules::Cards> dealt;
    double inFront = 0, bets = 0, collected = 0;
    int showdowns = 0, returns = 0;
};

TEST_F(HoldemAtRandom, KeepsItsChipsAndItsCards) {
    UseTable("texas", "Texas");
    PlayRounds({1, 2, 3, 4, 5, 6, 7, 8, 9}, {"bet", "init"},
               Layouts(protocol::holdem::All.begin(), protocol::holdem::All.end()));
    for (const char* type : {"all", "spr", "spl", "opn", "buy", "crd"})
        EXPECT_GT(Heard(type), 0) << type;
    EXPECT_GT(returns, 0);
}

class HoldemRoomTest : public TableTest {
protected:
    HoldemRoomTest() { UseTable("texas", "Texas"); }

    // Gives the seat, which is another than the one asked for if a computer player has that.
    static int Sit(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send("buy", seat, amount, QString(), QString());
        return guest.NextOwn("sit", 4).GetInt(2);
    }
};

TEST_F(HoldemRoomTest, EachPlayerSeesOnlyTheirOwnCards) {
    const Guest ann = Enter("Ann");
    const Guest bob = Enter("Bob");
    const int seat = Sit(ann, 5);
    const Message own = ann->Next("bac"), watched = bob->Next("bac");
    int records = 0;
    for (int at = 2; at < own.Count(); at += 5, ++records) {
        EXPECT_EQ(own.GetInt(at), watched.GetInt(at));
        EXPECT_EQ(watched.GetString(at + 4), Hidden);
        EXPECT_EQ(own.GetString(at + 4) == Hidden, own.GetInt(at) != seat);
    }
    EXPECT_GE(records, 2);
    // A newcomer in the middle of the hand sees the seats hold cards, and not which.
    bob->messages.clear();
    bob->Send("init");
    const Message state = bob->Next("init");
    EXPECT_TRUE(state.GetString(4).isEmpty());
    EXPECT_EQ(state.GetInt(8 + 9), 2);
    for (int at = 8; at < state.Count(); at += 10)
        EXPECT_NE(state.GetString(at + 3), QString()) << state;
}

TEST_F(HoldemRoomTest, ImpossibleBetsChangeNothingAndTheTimeOutChecksOrFolds) {
    const Guest ann = Enter("Ann");
    const int seat = Sit(ann, 5, 4 * BuyIn);
    ann->Send("bet", 2, 0.0);
    Message turn = ann.NextOwn("bet", 2);
    const double stack = turn.GetDouble(3), minRaise = turn.GetDouble(5);
    ASSERT_EQ(stack, 4 * BuyIn - BuyIn / 100);
    ASSERT_EQ(minRaise, BuyIn / 10);

    const std::size_t before = ann->messages.size();
    for (const double amount : {-1.0, minRaise - 1, stack + 1, 1e300, minRaise + 0.5})
        ann->Send("bet", 4, amount);
    ann->Send("bet", 0, 0.0);
    ann->Send("bet", 6, 0.0);
    ann->Send("bet", 4, QString("all"));
    ann->Send("bet", 4);
    if (!turn.GetBool(6))
        ann->Send("bet", 2, 0.0);
    clock.Advance(5);
    EXPECT_EQ(ann->messages.size(), before);

    ann->Send("bet", 4, minRaise);
    ann->Send("bet", 4, minRaise);
    const Message raise = ann.NextOwn("rai", 2);
    EXPECT_EQ(raise, Message("rai", seat, 0, ann.Id(), stack - turn.GetDouble(4) - minRaise,
                             turn.GetDouble(4) + minRaise));
    Settle();
    EXPECT_EQ(std::ranges::count(ann->All("rai"), ann.Id(), [](const Message& m) { return m.GetString(2); }),
              1);

    // Left alone, the player checks where that costs nothing and folds where it does not.
    ann->messages.clear();
    clock.Advance(600);
    std::optional<bool> canCheck;
    int answers = 0;
    for (const Message& message : ann->messages) {
        if (message.Type() == "bet" && message.GetString(2) == ann.Id()) {
            canCheck = message.GetBool(6);
        } else if (canCheck && message.Count() > 2 && message.Holds<QString>(2) &&
                   message.GetString(2) == ann.Id() && message.Type() != "rai") {
            EXPECT_EQ(message.Type(), *canCheck ? "chk" : "fol") << message;
            canCheck.reset();
            ++answers;
        }
    }
    EXPECT_GT(answers, 5);
}

TEST_F(HoldemRoomTest, ChipsGoBackToTheAccountWhenThePlayerLeaves) {
    const Guest ann = Enter("Ann");
    Sit(ann, 5, 2 * BuyIn);
    const Message turn = ann.NextOwn("bet", 2);
    ann->Send("bet", 5, 0.0);
    ann.NextOwn("all", 2);
    ann->connection->Disconnect();
    Settle();
    // All in, and gone before the hand is decided: the chips stay in the pot.
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - 2 * BuyIn);

    const Guest bob = Enter("Bob");
    Sit(bob, 5, 2 * BuyIn);
    bob.NextOwn("bet", 2);
    bob->Send("stnd");
    const Message left = bob.NextOwn("stnd", 4);
    EXPECT_EQ(left.GetDouble(6), Wealth - BuyIn / 100);
    EXPECT_EQ(service.Chips(bob.Id()), Wealth - BuyIn / 100);
    (void)turn;
}

} // namespace
} // namespace service
