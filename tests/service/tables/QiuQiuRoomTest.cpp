/*
 * Holds a QiuQiu table to its rules in two ways: a long run of random play, and scenarios that
 * each pin down one behaviour. In the random run RandomTable passes what a seated person hears to
 * OnPersonHears, which answers turns and collects tiles, and what a spectator hears to
 * OnSpectatorHears, which follows secrets and chips. Both fill the same sets of tiles, which are
 * compared and emptied when the spectator hears NewRound. The scenarios seat guests, run the clock
 * by waiting for a message, and compare whole messages or stored records with what is expected.
 */
#include "protocol/tables/QiuQiu.h"
#include "rules/QiuHand.h"
#include "service/tables/RandomTable.h"

#include <set>

using namespace protocol::literals;

namespace service {
namespace {

namespace common = protocol::common;
namespace wire = protocol::qiuqiu;

// A QiuQiu hand of the four tiles of a record.
rules::QiuHand HandOf(const Fields& record) {
    return rules::ToQiuHand(record.Ints("tile"));
}

// Gives RandomTable the meaning of this game's messages. The base class follows seats, stacks and
// the store; this class adds that no tile reaches the wrong ears and that the pots collect exactly
// what was bet.
class QiuQiuAtRandom : public RandomTable {
protected:
    std::optional<Arrival> SeatTaken(const Message& message) const override {
        return ArrivalBy(wire::Joined, message);
    }
    // A seat is freed by either message. If one were left out, the base class would still count
    // the player as seated and fail at the next arrival there.
    std::optional<int> SeatLeft(const Message& message) const override {
        return SeatBy({&wire::Left, &wire::Kicked}, message);
    }
    std::optional<int> SeatActed(const Message& message) const override {
        return SeatBy(
            {&wire::Checked, &wire::Called, &wire::Raised, &wire::WentAllIn, &wire::Folded, &wire::Arranged},
            message);
    }

    // Any answer, lawful or not; a raise of an amount up to the whole stack.
    void Answer(const Guest& guest, double stack) {
        // The draw is uniform over eight entries, so repeats are weights: a call comes up three
        // times in eight, a raise twice, the others once.
        static constexpr std::array answers{&wire::Check, &wire::Call,  &wire::Call,  &wire::Call,
                                            &wire::Raise, &wire::Raise, &wire::AllIn, &wire::Fold};
        const MessageSpec& answer = *answers[std::size_t(random.Int(0, 7))];
        // The cube favours small raises: a draw of 0.5 on a stack of 1000 gives 125, not 500.
        // Rounding keeps the amount in whole chips, as a fraction would be no raise.
        const double amount = std::round(stack * std::pow(random.Real(), 3));
        // Specs are told apart by address. A raise alone needs a field filled in; the other
        // answers are built from their spec as it is.
        if (&answer == &wire::Raise)
            guest->Send<wire::Raise>("raise"_f = amount);
        else
            guest->connection->Send(protocol::Build(answer));
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const Guest& guest = person.guest;
        if (const auto deal = As(wire::Deal, message)) {
            for (int at = 0; at < deal->Records(); ++at) {
                const Fields dealt = deal->Record(at);
                const int face = dealt.Int("tile");
                // The two sides must agree for each record: a face is visible exactly when the
                // tile is the listener's own.
                ASSERT_EQ(face >= 0, dealt.String("conId") == guest.Id()) << message;
                if (face >= 0) {
                    person.tiles.push_back(face);
                    // The set is shared by the people at the table, so this also fails when one
                    // tile is dealt to two of them in a round.
                    EXPECT_TRUE(facesSent.insert(face).second);
                }
            }
        } else if (const auto missed = As(wire::Missed, message)) {
            EXPECT_TRUE(person.vip);
            ASSERT_EQ(missed->Records(), 1) << message;
            EXPECT_GE(missed->Record(0).Int("tile"), 0);
            // Kept until the round is over, because a tile shown here as missed could still turn
            // up in a hand opened later.
            missedTiles.insert(missed->Record(0).Int("tile"));
        } else if (const auto turn = As(wire::Turn, message); turn && turn->String("conId") == guest.Id()) {
            Answer(guest, turn->Double("stack"));
            // After an accepted answer this check comes too late; after a refused one it is
            // another try at the same turn. The table has to cope with both.
            if (random.Chance(0.8))
                guest->Send<wire::Check>();
        } else if (Is(wire::ArrangeTime, message) && person.tiles.size() == 4 && random.Chance(0.9)) {
            random.Shuffle(person.tiles);
            const std::vector<int>& tiles = person.tiles;
            guest->Send<wire::Arrange>("tile"_f = tiles[0], "tile"_f = tiles[1], "tile"_f = tiles[2],
                                       "tile"_f = tiles[3]);
        }
    }

    void OnSpectatorHears(const Message& message) override {
        // The finished round is judged before its sets and sums are cleared. At the first round
        // they are still empty and zero, so the checks hold. What lies in front of the players is
        // not reset here, since Blinds starts it afresh.
        if (Is(wire::NewRound, message)) {
            for (const int tile : missedTiles)
                EXPECT_FALSE(facesSent.contains(tile));
            EXPECT_EQ(bets, collected);
            facesSent = missedTiles = folded = {};
            bets = collected = 0;
        } else if (const auto deal = As(wire::Deal, message)) {
            // A spectator owns no hand, so the dealt tiles must come face down, as -1.
            for (int at = 0; at < deal->Records(); ++at)
                EXPECT_EQ(deal->Record(at).Int("tile"), -1);
        } else if (const auto fold = As(wire::Folded, message)) {
            folded.insert(fold->Int("seat"));
        } else if (const auto open = As(wire::Open, message)) {
            for (int at = 0; at < open->Records(); ++at) {
                const Fields hand = open->Record(at);
                EXPECT_FALSE(folded.contains(hand.Int("seat")));
                // Opened faces join those sent without a check for duplicates, as their owners
                // have mostly been sent them before. They count when missed tiles are compared at
                // the next round.
                for (const int tile : hand.Ints("tile"))
                    facesSent.insert(tile);
            }
        }
        FollowChips(message);
    }

    // Keeps the stacks shown and adds up bets. Chips gather in inFront from the blinds on, and
    // move to bets when a Pot message sweeps them in. With 300 in blinds and a call of 200, Pot
    // moves 500 to bets and its records must add 500 to collected.
    void FollowChips(const Message& message) {
        if (const auto blinds = As(wire::Blinds, message)) {
            ShowStacks(*blinds);
            inFront = 0;
            for (int at = 0; at < blinds->Records(); ++at)
                inFront += blinds->Record(at).Double("blind");
        } else if (const double bet = BetIn(message, wire::Called, wire::Raised, wire::WentAllIn); bet != 0) {
            inFront += bet;
        } else if (const auto pot = As(wire::Pot, message)) {
            // Taking the sum and leaving zero behind keeps a later Pot message from counting the
            // same chips again.
            bets += std::exchange(inFront, 0);
            for (int at = 0; at < pot->Records(); ++at)
                collected += pot->Record(at).Double("amount");
        } else if (const auto win = As(wire::Win, message)) {
            shownStacks[win->Int("seat")] = double(win->Int64("stack"));
        } else if (const auto split = As(wire::Split, message)) {
            ShowStacks(*split);
        } else if (const auto rebought = As(wire::Rebought, message)) {
            ShowStacks(*rebought);
        }
    }

    std::set<int> facesSent, missedTiles, folded;
    double inFront = 0, bets = 0, collected = 0;
};

TEST_F(QiuQiuAtRandom, KeepsItsChipsAndItsSecrets) {
    // The seat list also sets the number of people, one for each number. They draw their seats
    // from it at random, so several may ask for the same one.
    PlayRounds({1, 2, 3, 4, 5, 6, 7},
               {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                .requests = {&wire::Check, &wire::Call, &wire::Raise, &wire::AllIn, &wire::Fold,
                             &wire::Arrange, &wire::ChooseRule, &common::AskStatistics, &wire::EchoTime},
                .newRound = wire::NewRound,
                .roundEnd = wire::Experience,
                .rebuyOffer = wire::RebuyOffer});
    // Guards against a run that passes because the rarer events did not happen: the spectator must
    // have heard each of these at least once.
    for (const MessageSpec* spec : {&wire::WentAllIn, &wire::Spread, &wire::Split, &wire::Rebought,
                                    &wire::Kicked, &common::Achievements})
        EXPECT_GT(Heard(*spec), 0) << spec->type;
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
    Heard GoBust(const Guest& guest, const MessageSpec& outcome) {
        // The handler holds a reference to the guest and is not removed here, so the guest must
        // outlive the play and keeps going all-in after the return. It does not ask whose turn it
        // is, so some requests come out of turn.
        guest->connection->messageReceived.Add(guest.seat.get(), [&](const Message& message) {
            if (Is(wire::Turn, message))
                guest->Send<wire::AllIn>();
        });
        // Either message ends the wait, so a guest whose log already holds one is not played on.
        // Next then waits further if the outcome asked for is still to come.
        clock.AdvanceUntil(
            [&] { return !guest->All(wire::RebuyOffer).empty() || !guest->All(wire::Kicked).empty(); }, 1e5);
        return guest->Next(outcome);
    }
};

TEST_F(QiuQiuRoomTest, ImpossibleBetsChangeNothingAndTheSlidersEndsAreUnderstood) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4, 4 * BuyIn);
    ann->Next(wire::Deal);
    // Sent straight after the deal, before Ann's turn. The stack asserted below, four buy-ins less
    // a hundredth of one, shows that the request was not kept for later.
    ann->Send<wire::AllIn>();
    const Heard turn = ann.NextOwn(wire::Turn);
    const double stack = turn.Double("stack");
    ASSERT_EQ(stack, 4 * BuyIn - BuyIn / 100);
    ASSERT_TRUE(turn.Bool("raise"));

    const std::size_t before = ann->messages.size();
    // Whole chips only: a fraction is no raise, rather than one cut down to the chip below.
    for (const double amount : {-1.0, stack + 1, 1e300, 1000.5, 0.5})
        ann->Send<wire::Raise>("raise"_f = amount);
    ann->connection->Send(Message(wire::Raise.Type(), QString("all")));
    ann->Send<wire::Arrange>("tile"_f = 0, "tile"_f = 1, "tile"_f = 2, "tile"_f = 3);
    // Picks whichever of the two is impossible now: a call when there is nothing to call, a check
    // when there is.
    if (turn.Bool("check"))
        ann->Send<wire::Call>();
    else
        ann->Send<wire::Check>();
    clock.Advance(5);
    EXPECT_EQ(ann->messages.size(), before);

    // The low end of the slider: a raise of 1 is taken as the smallest raise. If 100 is to be
    // called and the smallest raise is 100, Ann pays 200.
    ann->Send<wire::Raise>("raise"_f = 1.0);
    Settle();
    const double paid = turn.Double("to call") + turn.Double("smallest raise");
    EXPECT_EQ(ann->messages.back(), protocol::Build<wire::Raised>("seat"_f = 4, "stack"_f = stack - paid,
                                                                  "amount"_f = paid, "name"_f = "Ann"));

    // Folds until a turn comes that allows a raise. The wait stops at that Turn message, so it is
    // the last in the log and the next request can read its stack from there.
    while (!ann.NextOwn(wire::Turn).Bool("raise"))
        ann->Send<wire::Fold>();
    ann->Send<wire::Raise>("raise"_f = Fields(wire::Turn, ann->messages.back()).Double("stack"));
    Settle();
    EXPECT_TRUE(Is(wire::WentAllIn, ann->messages.back())) << ann->messages.back();
}

TEST_F(QiuQiuRoomTest, ASilentPlayerGetsTheBestSplitAndTheRoundIsRecorded) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4, 4 * BuyIn);
    std::optional<rules::QiuHand> opened;
    int rounds = 0;
    for (; !opened; ++rounds) {
        // Ann sends nothing, so she plays on only while the table lets a silent player stay in.
        // The loop ends after the first round that opens the hand at seat 4.
        ann->Next(wire::Experience);
        for (const Heard& hands : ann->All(wire::Open))
            for (int at = 0; at < hands.Records(); ++at)
                if (hands.Record(at).Int("seat") == 4)
                    opened = HandOf(hands.Record(at));
    }
    // Scores are compared, not tiles, since different splits of a hand can score the same.
    EXPECT_EQ(rules::CardUtil::GetScore(*opened),
              rules::CardUtil::GetScore(rules::CardUtil::BestPairCombo(*opened)));

    const DatabaseObject record = context.accounts.Load(ann.Id());
    EXPECT_EQ(record.GetInt("Achievements.xWin") + record.GetInt("Achievements.xLose") +
                  record.GetInt("Achievements.xSplit"),
              rounds);
    // Only the last round reached an opened hand. Had that been the third, rounds would be 3 and
    // the folds 2.
    EXPECT_EQ(record.GetInt("Achievements.xFold"), rounds - 1);
    EXPECT_GT(record.GetDouble("Achievements.Exp"), 0);
    EXPECT_EQ(record.GetInt("Leaderboard.qiuqiu." + Leaderboards::CurrentBoard() + ".playcount"), rounds);
    EXPECT_EQ(ann->Ask<common::AskStatistics>(common::Statistics).Int("rounds"), rounds);
}

TEST_F(QiuQiuRoomTest, ASpecialHandCountsEverywhere) {
    const Guest ann = Enter("Ann");
    int seat = 0;
    QString holder;
    // Ann does not sit; she watches others play until a hand with this special is opened. Stopping
    // at the first one is what makes the counts of 1 below exact.
    while (holder.isEmpty()) {
        const Heard hands = ann->Next(wire::Open);
        for (int at = 0; at < hands.Records(); ++at)
            if (const Fields hand = hands.Record(at); hand.Int("special") == rules::SpecialState::DoubleNine)
                std::tie(seat, holder) = std::pair(hand.Int("seat"), hand.String("conId"));
    }
    // The statistic is a list with one entry for each seat, and seats count from 1, so seat 3 is
    // at index 2.
    EXPECT_EQ(ann->Ask<common::AskStatistics>(common::Statistics).String("doubles").split('~')[seat - 1],
              "1");
    EXPECT_EQ(Listed("Double").count('1'), 1);
    EXPECT_EQ(context.accounts.Load(holder).GetInt("Achievements.Double"), 1);
    EXPECT_EQ(context.achievements.Steps(holder, achievement::DoubleNine).front().current, 1);
    EXPECT_TRUE(context.leaderboards.Find(leaderboard::DoubleNine, Leaderboards::CurrentBoard(), holder));
}

TEST_F(QiuQiuRoomTest, AnEmptyStackIsRefilledOrTheSeatIsLost) {
    const Guest ann = Enter("Ann");
    Sit(ann, 4);
    // No refill has been offered yet, so this request must cost nothing; the balance checked below
    // would show it.
    ann->Send<common::Rebuy>("seat"_f = 4, "largest buy-in"_f = true);
    EXPECT_EQ(GoBust(ann, wire::RebuyOffer),
              protocol::Build<wire::RebuyOffer>("seconds"_f = 10, "seat"_f = 4));
    ann->Send<common::Rebuy>("seat"_f = 4, "largest buy-in"_f = true);
    ann->Send<common::Rebuy>("seat"_f = 4, "largest buy-in"_f = true);
    EXPECT_EQ(ann.NextOwn(wire::Rebought).Double("amount"), 4 * BuyIn);
    Settle();
    // One buy-in went to the seat and four to the refill. If the second of the two equal requests
    // had been charged as well, nine would be gone.
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - 5 * BuyIn);

    const Guest bob = Enter("Bob");
    ann->Send<common::Stand>();
    // Bob takes one of his two buy-ins to the seat and leaves the offer unanswered, so he loses
    // the seat while he could still pay for another.
    service.SetChips(bob.Id(), 2 * BuyIn);
    const int seat = Sit(bob, 5);
    EXPECT_EQ(GoBust(bob, wire::Kicked),
              protocol::Build<wire::Kicked>("seat"_f = seat, "conId"_f = bob.Id(), "offer a buy-in"_f = true,
                                            "name"_f = "Bob"));
}

TEST_F(QiuQiuRoomTest, OnlyTheRoomAdminSetsTheRuleAndItHoldsFromTheNextRound) {
    UseTable("12001", "4CardV", 5);
    const Guest poor = Enter("Cid"), ann = EnterAsVip("Ann"), bob = EnterAsVip("Bob");
    service.SetChips(poor.Id(), 1e9);
    // Cid has the chips but is no VIP. The answer is read off before Ann takes the same seat,
    // which must still be free.
    poor->Send<common::Buy>("seat"_f = 4, "amount"_f = BuyInBase(5));
    poor->Next(common::SeatTaken);
    Sit(ann, 4, BuyInBase(5));
    Sit(bob, 5, BuyInBase(5));

    EXPECT_EQ(ann->Next(wire::NewRound),
              protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 1, "rule"_f = 0,
                                              "admin's seat"_f = 4, "conId"_f = ann.Id(), "name"_f = "Ann"));
    EXPECT_EQ(bob->Ask<wire::ChooseRule>(wire::Rule, "rule"_f = 2), protocol::Build<wire::Rule>(false));
    EXPECT_EQ(ann->Ask<wire::ChooseRule>(wire::Rule, "rule"_f = 2),
              protocol::Build<wire::Rule>(true, "conId"_f = ann.Id(), "name"_f = "Ann", "next rule"_f = 2));
    EXPECT_EQ(Listed("Rule"), "AllInOnly");
    // The listing shows the new rule at once, yet the running round still offers a fold.
    EXPECT_TRUE(ann->Next(wire::Turn).Bool("fold"));

    ann->Next(wire::Experience);
    EXPECT_EQ(ann->Next(wire::NewRound).Int("rule"), 2);
    const std::size_t folds = ann->All(wire::Folded).size();
    ann->Next(wire::Experience);
    EXPECT_EQ(ann->All(wire::Folded).size(), folds);
    // With no fold possible, as many hands are opened as blinds were paid.
    EXPECT_EQ(ann->All(wire::Open).back().Records(), ann->All(wire::Blinds).back().Records());
}

TEST_F(QiuQiuRoomTest, APremiumRoomPlaysForGoldsUnderItsListedRule) {
    UseTable("private", "QQP");
    roomData.Set("Rule", "AllInFold");
    const Guest ann = EnterAsVip("Ann");
    service.SetGolds(ann.Id(), 1500);
    Sit(ann, 4, 1000);
    EXPECT_EQ(ann->Next(wire::NewRound),
              protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 1, "rule"_f = 1,
                                              "admin's seat"_f = 0, "conId"_f = QString(),
                                              "name"_f = QString()));
    EXPECT_EQ(ann->Ask<wire::ChooseRule>(wire::Rule, "rule"_f = 0), protocol::Build<wire::Rule>(false));
    // Waits until the blind is paid. Of 1000 golds at the table 990 come back, which with the 500
    // kept aside makes 1490.
    ann->Next(wire::Blinds);
    ann->Send<common::Stand>();
    EXPECT_EQ(ann.NextOwn(wire::Left).Double("balance"), 1490);
    EXPECT_EQ(service.Golds(ann.Id()), 1490);
    EXPECT_EQ(service.Chips(ann.Id()), 1e9);
}

TEST_F(QiuQiuRoomTest, MiniCemeSettlesEachDealOnce) {
    const Guest ann = Enter("Ann");
    const auto play = [&](double stake) {
        ann->Send<common::PlayMiniGame>("stake"_f = stake);
        return ann->Next(common::MiniGame);
    };
    // The result's second alternative is a refusal.
    constexpr int Refused = 1;
    // Refused because no tiles have been asked for; a stake needs a deal to be played on.
    EXPECT_EQ(play(1e4).Form(), Refused);
    EXPECT_EQ(
        ann->Ask<common::AskMiniGame>(common::MiniGameTiles),
        protocol::Build<common::MiniGameTiles>("tile"_f = -1, "tile"_f = -1, "tile"_f = -1, "tile"_f = -1));
    // Below zero, one under the smallest stake, one over the largest, and a fraction. None of them
    // uses up the deal, or the play that follows would be refused too.
    for (const double stake : {-1e4, 9'999.0, 4 * BuyIn + 1, 1e4 + 0.5})
        EXPECT_EQ(play(stake).Form(), Refused) << stake;

    const Heard result = play(1e4);
    const std::vector<int> tiles = result.Ints("player's tile");
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(result.Int("player's value"), rules::CardUtil::GetPairValue(tiles[0], tiles[1]));
    // Equal values win nothing, since the player's must be strictly higher.
    EXPECT_EQ(result.Double("won") > 0, result.Int("player's value") > result.Int("dealer's value"));
    EXPECT_EQ(play(1e4).Form(), Refused);
    EXPECT_EQ(service.Chips(ann.Id()), Wealth + result.Double("won"));
}

} // namespace
} // namespace service
