/*
 * Plays the Cus card game through its messages and checks chips, secrecy of hands, lawful moves
 * and what happens when time runs out. Cards travel as text, which CardsIn and TextOf convert, and
 * each test follows a hand by taking the dealt cards and removing those echoed in the player's own
 * moves. The random fixture does this for every player while a spectator follows the stacks. The
 * scripted tests sit one guest down, wait for its hand or turn and then act.
 */
#include "protocol/tables/Cus.h"
#include "rules/CusSettlement.h"
#include "service/games/CusRound.h"
#include "service/tables/RandomTable.h"

using namespace protocol::literals;

namespace service {
namespace {

namespace wire = protocol::cus;
using rules::Cards;
using rules::CardUtilRm::DecodeCard;
using rules::CardUtilRm::EncodeCard;

// Calls value() on the decoded result, so text from the room that cannot be decoded throws and
// fails the test instead of passing for an empty hand.
Cards CardsIn(const protocol::Fields& fields, std::string_view name = "cards") {
    return DecodeCard(fields.String(name).toStdString()).value();
}

// The moves of "bet": a pass, or cards laid.
constexpr int Passes = 1, Plays = 2;

QString TextOf(const Cards& cards) {
    return QString::fromStdString(EncodeCard(cards));
}

class CusAtRandom : public RandomTable {
protected:
    std::optional<Arrival> SeatTaken(const Message& message) const override {
        return ArrivalBy(wire::Joined, message);
    }
    // Either message frees a seat, so both are looked for.
    std::optional<int> SeatLeft(const Message& message) const override {
        return SeatBy({&wire::Left, &wire::Kicked}, message);
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const QString& me = person.guest.Id();
        // The reference stays good while other players' hands are added, as a std::map does not
        // move its elements.
        Cards& hand = hands[me];
        if (const auto dealt = As(wire::Hand, message)) {
            EXPECT_EQ(dealt->String("conId"), me) << "a hand went to another player";
            hand = CardsIn(*dealt);
            EXPECT_EQ(hand.size(), 13u);
        } else if (const auto move = As(wire::Move, message)) {
            if (move->String("conId") == me && move->Int("move") == Plays)
                for (const rules::RMCard& card : CardsIn(*move)) {
                    // Checked before the card is removed, and card by card: if the room took a
                    // play of the same card twice, the second would no longer be found.
                    EXPECT_TRUE(rules::Contains(hand, card)) << "a card that was never held was played";
                    std::erase(hand, card);
                }
        } else if (Is(wire::NewRound, message)) {
            // The old hand must go before the next deal. Until then the player does not answer
            // turns, since an empty hand is passed over below.
            hand.clear();
        } else if (Is(wire::Standing, message) && random.Chance(0.3)) {
            person.guest->Send<wire::KeepPlaying>();
        } else if (const auto turn = As(wire::Turn, message);
                   turn && turn->String("conId") == me && !hand.empty() && random.Chance(0.9)) {
            // The hand is not empty here, which Answer needs for its minimum and its random pick.
            // One turn in ten gets no answer, so the time runs out.
            Answer(person, *turn, hand);
        }
    }

    // Mostly the lowest card, which is always a lawful lead; now and then a pass or something wrong.
    void Answer(Person& person, const protocol::Fields& turn, const Cards& hand) {
        const bool leads = turn.Bool("leads");
        const rules::RMCard lowest = std::ranges::min(hand, {}, &rules::RMCard::Value);
        const rules::RMCard any = hand[random.Int(0, int(hand.size()) - 1)];
        // Below 0.1 the same card is sent twice, and from 0.1 to 0.2 the ace of spades, held or
        // not. After that a leader plays its lowest card; a follower passes up to 0.6 and
        // otherwise tries any card, which may not beat the table.
        const double dice = random.Real();
        if (dice < 0.1)
            person.guest->Send<wire::Play>("move"_f = Plays, "cards"_f = TextOf({any, any}));
        else if (dice < 0.2)
            person.guest->Send<wire::Play>(
                "move"_f = Plays,
                "cards"_f = TextOf({{rules::EnumCardSuit::Spade, rules::EnumCardRank::Ace}}));
        else if (!leads && dice < 0.6)
            person.guest->Send<wire::Play>("move"_f = Passes);
        else
            person.guest->Send<wire::Play>("move"_f = Plays, "cards"_f = TextOf({leads ? lowest : any}));
    }

    void OnSpectatorHears(const Message& message) override {
        EXPECT_FALSE(Is(wire::Hand, message)) << "a hand reached a spectator";
        if (const auto blinds = As(wire::Blinds, message)) {
            ShowStacks(*blinds);
        } else if (const auto bought = As(wire::Bought, message); bought && bought->Form() == 0) {
            ShowStacks(*bought);
        } else if (const auto won = As(wire::Won, message)) {
            const int winner = won->Int("seat");
            shownStacks[winner] = won->Double("stack");
            for (int at = 0; at < won->Records(); ++at) {
                const protocol::Fields loser = won->Record(at);
                shownStacks[loser.Int("seat")] = loser.Double("stack");
                // Each record also has the winner's stack, so the last record read decides what is
                // kept. Without losers the stack set above remains.
                shownStacks[winner] = loser.Double("winner's stack");
            }
            ++wins;
        } else if (const auto opened = As(wire::Opened, message)) {
            winnerTwos += int(CardsIn(*opened, "twos").size());
        }
    }

    // Each player's cards by guest id, emptied at a new round.
    std::map<QString, Cards> hands;
    int wins = 0;
    int winnerTwos = 0;
};

TEST_F(CusAtRandom, KeepsItsChipsAndItsSecrets) {
    UseTable("227051", "Cus");
    PlayRounds({1, 2, 3, 4}, {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                              .requests = {&wire::Play, &wire::KeepPlaying, &protocol::common::Stand},
                              .newRound = wire::NewRound,
                              .roundEnd = wire::Experience,
                              .rebuyOffer = wire::RebuyOffer});
    // Makes sure the run did reach finished games, and winners who showed twos.
    EXPECT_GT(wins, 0);
    EXPECT_GT(winnerTwos, 0);
}

class CusRoomTest : public TableTest {
protected:
    CusRoomTest() { UseTable("227051", "Cus"); }

    // Waits for Joined, by which this table announces a new player, where the banker tables use
    // Sat.
    static int SitCus(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send<protocol::common::Buy>("seat"_f = seat, "amount"_f = amount, "name"_f = QString(),
                                           "last name"_f = QString());
        return guest.NextOwn(wire::Joined).Int("seat");
    }
};

// Closing the link in a game, or coming into the room again, costs what staying would: the blind, and as a
// loser the cards held, up to the whole stack. The stack is the largest buy-in, so that what the cards cost
// is below it, and a two priced as another card, or the other way round, would cost another amount.
TEST_F(CusRoomTest, LeavingAGameCostsWhatLosingItWould) {
    constexpr double Stack = 4 * BuyIn;
    for (const bool rejoins : {false, true}) {
        SCOPED_TRACE(rejoins);
        // A player of its own for each case, so both start from the same balance and the first
        // loss does not enter the second sum.
        support::TestPlayer& player = service.SignIn(rejoins ? "Ann" : "Bea");
        service.SetChips(player.id, Wealth);
        std::optional<Guest> leaver = Enter(player);
        SitCus(*leaver, 1, Stack);
        const Cards hand = CardsIn(leaver->NextOwn(wire::Hand));
        if (rejoins)
            leaver = Enter(player);
        else
            (*leaver)->connection->Disconnect();
        Settle();
        // 10,000 for each card that is no two, and 100,000 for each two.
        const auto twos = std::ranges::count(hand, rules::EnumCardRank::Two, &rules::RMCard::rank);
        // For 13 cards with one two: 12 x 10,000 + 100,000 = 220,000, and 240,000 together with
        // the blind of 20,000.
        const double owed = 10'000 * double(std::ssize(hand) - twos) + 100'000 * double(twos);
        // At the limit the loss would be the whole stack whatever a card costs, and a wrong price
        // would not show.
        ASSERT_LT(owed, Stack - 20'000) << "the hand costs less than the stack";
        EXPECT_EQ(service.Chips(player.id), Wealth - 20'000 - owed);
    }
}

TEST_F(CusRoomTest, OnlyALawfulPlayInTurnIsTakenAndEchoed) {
    const Guest ann = Enter("Ann");
    const int seat = SitCus(ann, 1);
    const Cards hand = CardsIn(ann.NextOwn(wire::Hand));
    const Heard turn = ann.NextOwn(wire::Turn);
    // Marks what has been heard so far, because moves made before Ann's turn must not count as
    // answers to the plays below.
    const auto heard = ann->messages.size();
    const bool first = turn.Bool("first round");
    const bool leads = turn.Bool("leads");
    const Cards target = CardsIn(turn, "cards to beat");
    const rules::RMCard lowest = std::ranges::min(hand, {}, &rules::RMCard::Value);

    // A play with text added behind a card, one card twice, text that is no card, a move that is
    // neither pass nor play, and a play without cards.
    const std::vector<Message> refused{
        protocol::Build<wire::Play>(
            "move"_f = Plays,
            "cards"_f = TextOf({{rules::EnumCardSuit::Spade, rules::EnumCardRank::Ace}}) + "7,14~|"),
        protocol::Build<wire::Play>("move"_f = Plays, "cards"_f = TextOf({lowest, lowest})),
        protocol::Build<wire::Play>("move"_f = Plays, "cards"_f = "junk"),
        protocol::Build<wire::Play>("move"_f = 3),
        protocol::Build<wire::Play>("move"_f = Plays, "cards"_f = QString()),
    };
    for (const Message& message : refused)
        ann->connection->Send(message);
    // Sent by a leader alone, who may not pass. For a follower it would be lawful and would end
    // the turn under test.
    if (leads)
        ann->Send<wire::Play>("move"_f = Passes);
    // Long enough for answers to arrive, and far short of the 15 seconds after which a move is
    // made for the player.
    clock.Advance(0.1);
    EXPECT_TRUE(std::none_of(ann->messages.begin() + std::ptrdiff_t(heard), ann->messages.end(),
                             [](const Message& message) { return Is(wire::Move, message); }));

    // The lowest card beats nothing but an empty table, and must be the three of diamonds if that leads.
    const bool lawful = leads && (!first || lowest == rules::threeOfDiamonds) && target.empty();
    ann->Send<wire::Play>("move"_f = Plays, "cards"_f = TextOf({lowest}));
    const Heard echo = ann.NextOwn(wire::Move);
    EXPECT_EQ(echo.Int("seat"), seat);
    // An unlawful play is refused as well, and the move awaited above is then the one made when
    // the time runs out. Its seat is still Ann's, but its cards need not be the ones sent.
    if (lawful) {
        EXPECT_EQ(CardsIn(echo), Cards{lowest});
    }
}

// Ann lets the time run out when she leads and on her first turn as a follower; otherwise she plays her
// highest card where it beats a single, and so wins tricks now and then.
TEST_F(CusRoomTest, WhenTheTimeRunsOutALeaderPlaysItsLowestCardAndAFollowerPasses) {
    const Guest ann = Enter("Ann");
    SitCus(ann, 1);
    Cards hand;
    // Set while a turn is deliberately left unanswered, and empty when Ann has sent a move
    // herself.
    std::optional<double> waitingSince;
    bool leads = false, led = false, followed = false;
    for (std::size_t at = 0; !(led && followed) && clock.Now() < 5000;) {
        // Everything heard has been handled, so time has to pass before more can come. The limit
        // of 5000 in the loop ends a run in which one of the two cases never turns up.
        if (at == ann->messages.size()) {
            clock.Advance(0.5);
            continue;
        }
        // A copy, since new messages may make the list grow and move its elements.
        const Message message = ann->messages[at++];
        const auto turn = As(wire::Turn, message);
        const auto move = As(wire::Move, message);
        if (const auto dealt = As(wire::Hand, message)) {
            hand = CardsIn(*dealt);
        } else if (Is(wire::RebuyOffer, message)) {
            // Keeps Ann in the game after she has lost her chips.
            ann->Send<protocol::common::Rebuy>("seat"_f = 0, "largest buy-in"_f = true);
        } else if (turn && turn->String("conId") == ann.Id()) {
            leads = turn->Bool("leads");
            const Cards target = CardsIn(*turn, "cards to beat");
            const rules::RMCard highest = std::ranges::max(hand, {}, &rules::RMCard::Value);
            // Turns as leader are always left to run out; as a follower just the first is, until
            // that case has been seen.
            if (leads || !followed)
                waitingSince = clock.Now();
            else if (target.size() == 1 && highest.Value() > target[0].Value())
                ann->Send<wire::Play>("move"_f = Plays, "cards"_f = TextOf({highest}));
            else
                ann->Send<wire::Play>("move"_f = Passes);
        } else if (move && move->String("conId") == ann.Id()) {
            const Cards played = move->Int("move") == Plays ? CardsIn(*move) : Cards{};
            // Reads the start time and clears it in one step, so a later move that Ann sends
            // herself is not measured.
            if (const auto since = std::exchange(waitingSince, std::nullopt)) {
                EXPECT_GE(clock.Now() - *since, 15);
                // The lowest card is looked up in the hand as it was before the move; the played
                // cards are removed only afterwards.
                if (leads)
                    EXPECT_EQ(played, Cards{std::ranges::min(hand, {}, &rules::RMCard::Value)});
                else
                    EXPECT_TRUE(played.empty()) << "a follower passes";
                (leads ? led : followed) = true;
            }
            for (const rules::RMCard& card : played)
                std::erase(hand, card);
        }
    }
    EXPECT_TRUE(led && followed);
}

} // namespace
} // namespace service
