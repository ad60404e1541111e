#include "protocol/tables/QiuQiu.h"
#include "rules/QiuHand.h"
#include "service/tables/RandomTable.h"

#include <set>

namespace service {
namespace {

class QiuQiuAtRandom : public RandomTable {
protected:
    std::optional<int> SeatActed(const Message& message) const override {
        static const QStringList actions{"chk", "cal", "rai", "all", "fol", "rea"};
        return actions.contains(message.Type()) ? std::optional(message.GetInt(0)) : std::nullopt;
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const Guest& guest = person.guest;
        if (message.Type() == "add") {
            for (int at = 0; at < message.Count(); at += 5) {
                const int face = message.GetInt(at + 3);
                ASSERT_EQ(face >= 0, message.GetString(at + 1) == guest.Id()) << message;
                if (face >= 0) {
                    person.tiles.push_back(face);
                    EXPECT_TRUE(facesSent.insert(face).second);
                }
            }
        } else if (message.Type() == "fld") {
            EXPECT_TRUE(person.vip);
            EXPECT_GE(message.GetInt(3), 0);
            missedTiles.insert(message.GetInt(3));
        } else if (message.Type() == "bet" && message.GetString(1) == guest.Id()) {
            const QString answer =
                std::array{"bchk", "bcal", "bcal", "bcal", "brai", "brai", "ball", "bfol"}[random.Int(0, 7)];
            guest->Send(answer, std::round(message.GetDouble(2) * std::pow(random.Real(), 3)));
            if (random.Chance(0.8))
                guest->Send("bchk");
        } else if (message.Type() == "cnt" && person.tiles.size() == 4 && random.Chance(0.9)) {
            random.Shuffle(person.tiles);
            guest->Send("bopn", person.tiles);
        }
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        if (type == "res") {
            for (const int tile : missedTiles)
                EXPECT_FALSE(facesSent.contains(tile));
            EXPECT_EQ(bets, collected);
            facesSent = missedTiles = folded = {};
            bets = collected = 0;
        } else if (type == "add") {
            for (int at = 3; at < message.Count(); at += 5)
                EXPECT_EQ(message.GetInt(at), -1);
        } else if (type == "fol") {
            folded.insert(message.GetInt(0));
        } else if (type == "opn") {
            for (int at = 0; at < message.Count(); at += 10) {
                EXPECT_FALSE(folded.contains(message.GetInt(at)));
                for (int tile = 1; tile <= 4; ++tile)
                    facesSent.insert(message.GetInt(at + tile));
            }
        }
        FollowChips(message);
    }

    void FollowChips(const Message& message) {
        const QString& type = message.Type();
        if (type == "bli") {
            ShowStacks(message, 4, 0, 2);
            inFront = message.GetDouble(3) * message.Count() / 4;
        } else if (type == "cal" || type == "rai") {
            ShowStacks(message, 4, 0, 1);
            inFront += message.GetDouble(2);
        } else if (type == "all") {
            shownStacks[message.GetInt(0)] = 0;
            inFront += message.GetDouble(1);
        } else if (type == "rnd") {
            bets += std::exchange(inFront, 0);
            for (int at = 1; at < message.Count(); ++at)
                collected += message.GetDouble(at);
        } else if (type == "win" || type == "spl") {
            ShowStacks(message, type == "win" ? 6 : 5, 3, 4);
        } else if (type == "rin") {
            ShowStacks(message, 5, 0, 3);
        }
    }

    std::set<int> facesSent, missedTiles, folded;
    double inFront = 0, bets = 0, collected = 0;
};

TEST_F(QiuQiuAtRandom, KeepsItsChipsAndItsSecrets) {
    PlayRounds({1, 2, 3, 4, 5, 6, 7}, {"bchk", "bcal", "brai", "ball", "bfol", "bopn", "rule", "room", "tim"},
               Layouts(protocol::qiuqiu::All.begin(), protocol::qiuqiu::All.end()));
    for (const char* type : {"all", "spr", "spl", "rin", "kic", "acv"})
        EXPECT_GT(Heard(type), 0) << type;
}

class QiuQiuRoomTest : public TableTest {
protected:
    Guest EnterAsVip(const QString& name) {
        Guest guest = Enter(name);
        service.SetVip(guest.Id());
        service.SetChips(guest.Id(), 1e9);
        return guest;
    }

    // Goes all-in at every turn until the stack is gone, and gives the message that follows.
    Message GoBust(const Guest& guest, const QString& outcome) {
        guest->connection->messageReceived.Add(guest.seat.get(), [&](const Message& message) {
            if (message.Type() == "bet")
                guest->Send("ball");
        });
        clock.AdvanceUntil([&] { return !guest->All("reb").empty() || !guest->All("kic").empty(); }, 1e5);
        return guest->Next(outcome);
    }
};

TEST_F(QiuQiuRoomTest, ImpossibleBetsChangeNothingAndTheSlidersEndsAreUnderstood) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4, 4 * BuyIn);
    ann->Next("add");
    ann->Send("ball");
    const Message turn = ann.NextOwn("bet");
    const double stack = turn.GetDouble(2);
    ASSERT_EQ(stack, 4 * BuyIn - BuyIn / 100);
    ASSERT_TRUE(turn.GetBool(9));

    const std::size_t before = ann->messages.size();
    for (const double amount : {-1.0, stack + 1, 1e300})
        ann->Send("brai", amount);
    ann->Send("brai", QString("all"));
    ann->Send("bopn", 0, 1, 2, 3);
    ann->Send(turn.GetBool(7) ? "bcal" : "bchk");
    clock.Advance(5);
    EXPECT_EQ(ann->messages.size(), before);

    ann->Send("brai", 1.0);
    Settle();
    const double paid = turn.GetDouble(4) + turn.GetDouble(5);
    EXPECT_EQ(ann->messages.back(), Message("rai", 4, stack - paid, paid, QString("Ann")));

    while (!ann.NextOwn("bet").GetBool(9))
        ann->Send("bfol");
    ann->Send("brai", ann->messages.back().GetDouble(2));
    Settle();
    EXPECT_EQ(ann->messages.back().Type(), "all");
}

TEST_F(QiuQiuRoomTest, ASilentPlayerGetsTheBestSplitAndTheRoundIsRecorded) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4, 4 * BuyIn);
    std::optional<rules::QiuHand> opened;
    int rounds = 0;
    for (; !opened; ++rounds) {
        ann->Next("exp");
        for (const Message& message : ann->All("opn"))
            for (int at = 0; at < message.Count(); at += 10)
                if (message.GetInt(at) == 4)
                    opened = {message.GetInt(at + 1), message.GetInt(at + 2), message.GetInt(at + 3),
                              message.GetInt(at + 4)};
    }
    EXPECT_EQ(rules::CardUtil::GetScore(*opened),
              rules::CardUtil::GetScore(rules::CardUtil::BestPairCombo(*opened)));

    const DatabaseObject record = context.accounts.Load(ann.Id());
    EXPECT_EQ(record.GetInt("Achievements.xWin") + record.GetInt("Achievements.xLose") +
                  record.GetInt("Achievements.xSplit"),
              rounds);
    EXPECT_EQ(record.GetInt("Achievements.xFold"), rounds - 1);
    EXPECT_GT(record.GetDouble("Achievements.Exp"), 0);
    EXPECT_EQ(record.GetInt("Leaderboard.qiuqiu." + Leaderboards::CurrentBoard() + ".playcount"), rounds);
    EXPECT_EQ(ann->Ask("room").GetInt(1), rounds);
}

TEST_F(QiuQiuRoomTest, ASpecialHandCountsEverywhere) {
    const Guest ann = Enter("Ann");
    int seat = 0;
    QString holder;
    while (holder.isEmpty()) {
        const Message hands = ann->Next("opn");
        for (int at = 0; at < hands.Count(); at += 10)
            if (hands.GetInt(at + 5) == rules::SpecialState::DoubleNine)
                std::tie(seat, holder) = std::pair(hands.GetInt(at), hands.GetString(at + 8));
    }
    EXPECT_EQ(ann->Ask("room").GetString(3).split('~')[seat - 1], "1");
    EXPECT_EQ(Listed("Double").count('1'), 1);
    EXPECT_EQ(context.accounts.Load(holder).GetInt("Achievements.Double"), 1);
    EXPECT_EQ(context.achievements.Steps(holder, achievement::DoubleNine).front().current, 1);
    EXPECT_TRUE(context.leaderboards.Find(leaderboard::DoubleNine, Leaderboards::CurrentBoard(), holder));
}

TEST_F(QiuQiuRoomTest, AnEmptyStackIsRefilledOrTheSeatIsLost) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4);
    ann->Send("reb", 4, true);
    EXPECT_EQ(GoBust(ann, "reb"), Message("reb", 10, 4));
    ann->Send("reb", 4, true);
    ann->Send("reb", 4, true);
    EXPECT_EQ(ann.NextOwn("rin").GetDouble(4), 4 * BuyIn);
    Settle();
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - 5 * BuyIn);

    const Guest bob = Enter("Bob");
    ann->Send("stnd");
    service.SetChips(bob.Id(), 2 * BuyIn);
    const int seat = Sit(bob, 5);
    EXPECT_EQ(GoBust(bob, "kic"), Message("kic", seat, bob.Id(), true, QString("Bob")));
}

TEST_F(QiuQiuRoomTest, OnlyTheRoomAdminSetsTheRuleAndItHoldsFromTheNextRound) {
    UseTable("12001", "4CardV", 5);
    const Guest poor = Enter("Cid"), ann = EnterAsVip("Ann"), bob = EnterAsVip("Bob");
    service.SetChips(poor.Id(), 1e9);
    poor->Send("buy", 4, BuyInBase(5));
    poor->Next("rej");
    Sit(ann, 4, BuyInBase(5));
    Sit(bob, 5, BuyInBase(5));

    EXPECT_EQ(ann->Next("res"), Message("res", true, 1, 0, 4, ann.Id(), QString("Ann")));
    EXPECT_EQ(bob->Ask("rule", 2), Message("rule", false));
    EXPECT_EQ(ann->Ask("rule", 2), Message("rule", true, ann.Id(), QString("Ann"), 2));
    EXPECT_EQ(Listed("Rule"), "AllInOnly");
    EXPECT_TRUE(ann->Next("bet").GetBool(12));

    ann->Next("exp");
    EXPECT_EQ(ann->Next("res").GetInt(2), 2);
    const std::size_t folds = ann->All("fol").size();
    ann->Next("exp");
    EXPECT_EQ(ann->All("fol").size(), folds);
    EXPECT_EQ(ann->All("opn").back().Count(), 10 * ann->All("bli").back().Count() / 4);
}

TEST_F(QiuQiuRoomTest, APremiumRoomPlaysForGoldsUnderItsListedRule) {
    UseTable("private", "QQP");
    roomData.Set("Rule", "AllInFold");
    const Guest ann = EnterAsVip("Ann");
    service.SetGolds(ann.Id(), 1500);
    Sit(ann, 4, 1000);
    EXPECT_EQ(ann->Next("res"), Message("res", true, 1, 1, 0, QString(), QString()));
    EXPECT_EQ(ann->Ask("rule", 0), Message("rule", false));
    ann->Next("bli");
    ann->Send("stnd");
    EXPECT_EQ(ann.NextOwn("lef").GetDouble(3), 1490);
    EXPECT_EQ(service.Golds(ann.Id()), 1490);
    EXPECT_EQ(service.Chips(ann.Id()), 1e9);
}

TEST_F(QiuQiuRoomTest, MiniCemeSettlesEachDealOnce) {
    const Guest ann = Enter("Ann");
    const auto play = [&](double stake) {
        ann->Send("ceme2", stake);
        return ann->Next("ceme");
    };
    EXPECT_FALSE(play(1e4).GetBool(0));
    EXPECT_EQ(ann->Ask("mcrd"), Message("mcrd", -1, -1, -1, -1));
    for (const double stake : {-1e4, 9'999.0, 4 * BuyIn + 1})
        EXPECT_FALSE(play(stake).GetBool(0));

    const Message result = play(1e4);
    EXPECT_EQ(result.GetInt(2), rules::CardUtil::GetPairValue(result.GetInt(8), result.GetInt(9)));
    EXPECT_EQ(result.GetDouble(3) > 0, result.GetInt(2) > result.GetInt(1));
    EXPECT_FALSE(play(1e4).GetBool(0));
    EXPECT_EQ(service.Chips(ann.Id()), Wealth + result.GetDouble(3));
}

} // namespace
} // namespace service
