/*
 * Checks a Texas hold'em room through what its players and spectators hear: who sees which cards,
 * where the chips go and which bets count. In the random test the players' callback records the
 * hands they are dealt and the spectator's keeps the books of the bets. Both share the sets that
 * NewHand empties, so a card shown twice in a hand is noticed whether a player or the board has
 * it. The other tests follow guests through bets, time-outs, departures and a flood of visitors.
 */
#include "protocol/tables/Holdem.h"
#include "rules/RMCard.h"
#include "service/rooms/Room.h"
#include "service/tables/RandomTable.h"

#include <set>

using namespace protocol::literals;

namespace service {
namespace {

namespace wire = protocol::holdem;
namespace common = protocol::common;
using rules::CardUtilRm::DecodeCard;

const QString Hidden = "0,0~|0,0~|";

// Text that cannot be decoded gives an empty hand, which the callers' checks of size or content
// then catch.
rules::Cards CardsIn(const Fields& fields) {
    return DecodeCard(fields.String("cards").toStdString()).value_or(rules::Cards{});
}

// True for an empty hand too, so the number of cards has to be checked first.
bool AreReal(const rules::Cards& cards) {
    return std::ranges::all_of(cards, &rules::RMCard::IsValid);
}

class HoldemAtRandom : public RandomTable {
protected:
    std::optional<Arrival> SeatTaken(const Message& message) const override {
        return ArrivalBy(wire::Seated, message);
    }
    std::optional<int> SeatLeft(const Message& message) const override {
        return SeatBy({&wire::Stood}, message);
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const Guest& guest = person.guest;
        if (const auto deal = As(wire::Deal, message)) {
            for (int at = 0; at < deal->Records(); ++at) {
                const Fields hand = deal->Record(at);
                const rules::Cards cards = CardsIn(hand);
                // A failed ASSERT leaves only this callback; the rounds go on with the failure
                // recorded.
                ASSERT_EQ(cards.size(), 2u) << message;
                if (hand.String("conId") != guest.Id()) {
                    EXPECT_EQ(hand.String("cards"), Hidden) << message;
                    continue;
                }
                EXPECT_TRUE(AreReal(cards)) << message;
                dealt[hand.Int("seat")] = cards;
                // The set holds the cards of these players and of the board together, and insert
                // gives false for a value that is already there, so one card in two places fails.
                for (const rules::RMCard& card : cards)
                    EXPECT_TRUE(cardsSeen.insert(card.Value()).second) << message;
            }
        } else if (const auto turn = As(wire::Turn, message);
                   turn && turn->String("conId") == guest.Id() && random.Chance(0.95)) {
            const int action = random.Int(1, 5);
            const double minRaise = turn->Double("smallest raise");
            // Only action 4, the raise, carries an amount, from 0 to 6 times the smallest: with
            // 100 that is 0, 100 and so on to 600. Zero is too little and the larger ones may
            // exceed the stack, so refusals are played too.
            guest->Send<wire::Bet>("action"_f = action,
                                   "raise"_f = action == 4 ? minRaise * random.Int(0, 6) : 0.0);
            // Now and then a second answer, which changes nothing.
            if (random.Chance(0.2))
                guest->Send<wire::Bet>("action"_f = random.Int(1, 5), "raise"_f = minRaise);
        }
    }

    void OnSpectatorHears(const Message& message) override {
        if (Is(wire::NewHand, message)) {
            EXPECT_EQ(bets, collected);
            // This has to happen before a player hears the new deal, or the cards recorded from it
            // would be lost.
            bets = collected = 0;
            folded.clear();
            dealt.clear();
            cardsSeen.clear();
        } else if (const auto deal = As(wire::Deal, message)) {
            for (int at = 0; at < deal->Records(); ++at)
                EXPECT_EQ(deal->Record(at).String("cards"), Hidden);
            ShowStacks(*deal);
            // Each hand dealt has paid the blind, so three hands at 100 put 300 in front. The
            // amount is set, not added, as the hand begins here.
            inFront = deal->Double("blind") * deal->Records();
        } else if (const auto board = As(wire::Board, message)) {
            for (int at = 0; at < board->Records(); ++at) {
                const Fields card = board->Record(at);
                EXPECT_TRUE(
                    cardsSeen.insert(rules::RMCard(card.Int("suit"), card.Int("rank")).Value()).second);
            }
        } else if (const auto fold = As(wire::Folded, message)) {
            folded.insert(fold->Int("seat"));
        } else if (const auto open = As(wire::Open, message)) {
            ++showdowns;
            EXPECT_GE(open->Records(), 2);
            for (int at = 0; at < open->Records(); ++at) {
                const Fields hand = open->Record(at);
                const int seat = hand.Int("seat");
                EXPECT_FALSE(folded.contains(seat));
                // Only the hands of the players that the test steers are known. A computer
                // player's seat is not in the map, and its cards cannot be compared.
                if (dealt.contains(seat)) {
                    EXPECT_EQ(CardsIn(hand), dealt[seat]);
                }
            }
        } else if (const double bet = BetIn(message, wire::Called, wire::Raised, wire::WentAllIn); bet != 0) {
            inFront += bet;
        } else if (const auto pot = As(wire::Pot, message)) {
            // With 300 in front and amounts of 200, 100 and 300, bets and collected both grow by
            // 300. The exchange leaves inFront at 0 for the next round of betting.
            bets += std::exchange(inFront, 0);
            // The last amount is what the table's pot holds, which the side pots make up.
            for (int at = 0; at + 1 < pot->Records(); ++at)
                collected += pot->Record(at).Double("amount");
        } else if (const auto win = As(wire::Win, message)) {
            returns += win->Bool("returned");
            ShowStacks(*win);
        } else if (const auto split = As(wire::Split, message)) {
            ShowStacks(*split);
        } else if (const auto bought = As(wire::Rebought, message); bought && bought->Form() == 0) {
            ShowStacks(*bought);
        }
    }

    std::set<int> folded;
    std::set<int> cardsSeen;
    std::map<int, rules::Cards> dealt;
    // For the current hand: chips bet but not yet in a pot, chips that have gone to the pots, and
    // the sum of the side pots. The last two must agree when the next hand begins.
    double inFront = 0, bets = 0, collected = 0;
    int showdowns = 0, returns = 0;
};

TEST_F(HoldemAtRandom, KeepsItsChipsAndItsCards) {
    UseTable("texas", "Texas");
    PlayRounds({1, 2, 3, 4, 5, 6, 7, 8, 9}, {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                                             .requests = {&wire::Bet, &wire::AskState},
                                             .newRound = wire::NewHand,
                                             .roundEnd = wire::Experience,
                                             .rebuyOffer = wire::RebuyOffer});
    // A run without one of these would have passed the checks above without putting them to the
    // test.
    for (const MessageSpec* spec :
         {&wire::WentAllIn, &wire::Spread, &wire::Split, &wire::Open, &wire::Rebought, &wire::Board})
        EXPECT_GT(Heard(*spec), 0) << spec->type;
    EXPECT_GT(returns, 0);
}

class HoldemRoomTest : public TableTest {
protected:
    HoldemRoomTest() { UseTable("texas", "Texas"); }

    // Gives the seat, which is another than the one asked for if a computer player has that.
    static int Sit(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send<protocol::common::Buy>("seat"_f = seat, "amount"_f = amount, "name"_f = QString(),
                                           "last name"_f = QString());
        return guest.NextOwn(wire::Seated).Int("seat");
    }
};

TEST_F(HoldemRoomTest, EachPlayerSeesOnlyTheirOwnCards) {
    const Guest ann = Enter("Ann");
    const Guest bob = Enter("Bob");
    const int seat = Sit(ann, 5);
    const Heard own = ann->Next(wire::Deal), watched = bob->Next(wire::Deal);
    ASSERT_EQ(own.Records(), watched.Records());
    for (int at = 0; at < own.Records(); ++at) {
        const Fields ownHand = own.Record(at), watchedHand = watched.Record(at);
        EXPECT_EQ(ownHand.Int("seat"), watchedHand.Int("seat"));
        EXPECT_EQ(watchedHand.String("cards"), Hidden);
        // Compares two truths: Ann's own hand must be open and the others hidden, so a hidden hand
        // of her own fails as well as an open one of somebody else's.
        EXPECT_EQ(ownHand.String("cards") == Hidden, ownHand.Int("seat") != seat);
    }
    EXPECT_GE(own.Records(), 2);
    // A newcomer in the middle of the hand sees the seats hold cards, and not which.
    bob->messages.clear();
    bob->Send<wire::AskState>();
    const Heard state = bob->Next(wire::State);
    EXPECT_TRUE(state.String("board").isEmpty());
    EXPECT_EQ(state.Record(0).Int("cards"), 2);
    for (int at = 0; at < state.Records(); ++at)
        EXPECT_NE(state.Record(at).String("conId"), QString()) << state;
}

TEST_F(HoldemRoomTest, ImpossibleBetsChangeNothingAndTheTimeOutChecksOrFolds) {
    const Guest ann = Enter("Ann");
    const int seat = Sit(ann, 5, 4 * BuyIn);
    ann->Send<wire::Bet>("action"_f = 2, "raise"_f = 0.0);
    const Heard turn = ann.NextOwn(wire::Turn);
    const double stack = turn.Double("stack"), minRaise = turn.Double("smallest raise");
    // With a buy-in of 10,000 she has 40,000 less a blind of 100, that is 39,900, and the smallest
    // raise is 1,000. The bet sent before her turn has cost nothing.
    ASSERT_EQ(stack, 4 * BuyIn - BuyIn / 100);
    ASSERT_EQ(minRaise, BuyIn / 10);

    const std::size_t before = ann->messages.size();
    // A negative amount, one below the smallest raise, one more than she holds, one far beyond any
    // stack, and a fraction of a chip.
    for (const double amount : {-1.0, minRaise - 1, stack + 1, 1e300, minRaise + 0.5})
        ann->Send<wire::Bet>("action"_f = 4, "raise"_f = amount);
    ann->Send<wire::Bet>("action"_f = 0, "raise"_f = 0.0);
    ann->Send<wire::Bet>("action"_f = 6, "raise"_f = 0.0);
    // Built by hand to put a text where the amount belongs; the bet after it has no amount.
    ann->connection->Send(Message(wire::Bet.Type(), 4, QString("all")));
    ann->Send<wire::Bet>("action"_f = 4);
    // Action 2 is a check. Where she may check it would be a proper answer and end the turn, so it
    // is sent only where there is something to call.
    if (!turn.Bool("check"))
        ann->Send<wire::Bet>("action"_f = 2, "raise"_f = 0.0);
    clock.Advance(5);
    // Not one message may have come, neither an answer nor another player's turn, so her turn is
    // still open after five seconds.
    EXPECT_EQ(ann->messages.size(), before);

    ann->Send<wire::Bet>("action"_f = 4, "raise"_f = minRaise);
    ann->Send<wire::Bet>("action"_f = 4, "raise"_f = minRaise);
    const Heard raise = ann.NextOwn(wire::Raised);
    const double toCall = turn.Double("to call");
    // The raise comes on top of the call: with 39,900 in the stack, 300 to call and a raise of
    // 1,000, the amount is 1,300 and 38,600 remains.
    EXPECT_EQ(raise, protocol::Build<wire::Raised>("seat"_f = seat, 0, "conId"_f = ann.Id(),
                                                   "stack"_f = stack - toCall - minRaise,
                                                   "amount"_f = toCall + minRaise));
    Settle();
    EXPECT_EQ(std::ranges::count(ann->All(wire::Raised), ann.Id(),
                                 [](const Heard& m) { return m.String("conId"); }),
              1);

    // Left alone, the player checks where that costs nothing and folds where it does not. Any other answer
    // of the player's after a turn is a fault.
    ann->messages.clear();
    clock.Advance(600);
    // Has a value only while a turn of Ann's is unanswered, and tells whether she could check in
    // it.
    std::optional<bool> canCheck;
    int answers = 0;
    for (const Message& message : ann->messages) {
        const auto ownTurn = As(wire::Turn, message);
        if (ownTurn && ownTurn->String("conId") == ann.Id()) {
            canCheck = ownTurn->Bool("check");
            continue;
        }
        // Calls, all-ins, departures and rebuys are looked for as well, so that one that follows a
        // turn is reported and not overlooked.
        for (const MessageSpec* spec :
             {&wire::Checked, &wire::Folded, &wire::Called, &wire::WentAllIn, &wire::Left, &wire::Rebought})
            if (const auto answer = As(*spec, message);
                canCheck && answer && answer->Has("conId") && answer->String("conId") == ann.Id()) {
                EXPECT_TRUE(Is(*canCheck ? wire::Checked : wire::Folded, message)) << message;
                canCheck.reset();
                ++answers;
            }
    }
    EXPECT_GT(answers, 5);
}

TEST_F(HoldemRoomTest, ChipsGoBackToTheAccountWhenThePlayerLeaves) {
    const Guest ann = Enter("Ann");
    Sit(ann, 5, 2 * BuyIn);
    ann.NextOwn(wire::Turn);
    ann->Send<wire::Bet>("action"_f = 5, "raise"_f = 0.0);
    ann.NextOwn(wire::WentAllIn);
    ann->connection->Disconnect();
    Settle();
    // All in, and gone before the hand is decided: the chips stay in the pot.
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - 2 * BuyIn);

    const Guest bob = Enter("Bob");
    Sit(bob, 5, 2 * BuyIn);
    // By his turn the blind has been paid, which the sums below rely on.
    bob.NextOwn(wire::Turn);
    bob->Send<protocol::common::Stand>();
    const Heard left = bob.NextOwn(wire::Stood);
    // Standing up in the middle of a hand costs him the blind and no more: the rest of the 2 *
    // BuyIn is back in his account.
    EXPECT_EQ(left.Double("balance"), Wealth - BuyIn / 100);
    EXPECT_EQ(service.Chips(bob.Id()), Wealth - BuyIn / 100);
}

// However fast others come and go, a member hears of each of them no more often than it may chat, and its
// list of who is here comes out right: here five players come and go as fast as they can for 20 seconds, and
// one of them stays at the end.
TEST_F(HoldemRoomTest, PacesWhatAMemberHearsOfOthersComingAndGoing) {
    const Guest ann = Enter("Ann");
    std::vector<support::TestPlayer*> visitors;
    for (const char* name : {"Bob", "Cici", "Dodi", "Eka", "Fajar"})
        visitors.push_back(&service.SignIn(name));
    constexpr double FloodSeconds = 20;
    const double start = clock.Now();
    int visits = 0;
    const auto visit = [&](support::TestPlayer* visitor) {
        ++visits;
        return visitor->Join(roomId, roomType, roomData, {{"fn", visitor->session.profile.name}});
    };
    while (clock.Now() - start < FloodSeconds) {
        // Letting go of the result at once makes the visitor leave again. Five visitors every 0.1
        // seconds for 20 seconds make about 1,000 visits.
        for (support::TestPlayer* visitor : visitors)
            visit(visitor).reset();
        clock.Advance(0.1);
    }
    // Held to the end of the test, as dropping it would take this visitor out of the room too.
    const auto stays = visit(visitors.back());
    clock.Advance(3 * ChatIntervalSeconds);

    std::set<int> listed;
    std::size_t heard = 0;
    // Replays the messages in order, so the last word about an id decides whether it is listed.
    for (const Message& message : ann->messages)
        if (const auto presence = As(common::Presence, message)) {
            ++heard;
            if (presence->Bool("online"))
                listed.insert(presence->Int("id"));
            else
                listed.erase(presence->Int("id"));
        } else if (Is(wire::Entered, message) || Is(wire::Left, message))
            ++heard;
    // Enough visits that telling of each one would break the limit below. If the chat interval
    // were 2 seconds, that would be 1 + 5 * 12 * 4 = 241 messages.
    EXPECT_GT(visits, 500);
    // For each visitor at most a coming and a going in each interval, each told in two messages.
    EXPECT_LE(heard, 1 + visitors.size() * std::size_t(FloodSeconds / ChatIntervalSeconds + 2) * 2 * 2);
    std::set<int> there;
    for (const Member* member : context.rooms.Find(roomId)->Members())
        there.insert(member->Id());
    // Ann and the visitor who stayed. As the two sets must be equal, Ann has to have heard of her
    // own presence as well.
    EXPECT_EQ(there.size(), 2u);
    EXPECT_EQ(listed, there);
}

} // namespace
} // namespace service
