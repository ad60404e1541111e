// The real table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/cus/CusController.h"
#include "protocol/tables/Cus.h"
#include "support/TableRoomTest.h"

using namespace protocol::literals;

using namespace games;
using namespace games::cus;
using support::As;
using support::Is;
namespace wire = protocol::cus;

namespace {

// Plays whole games of Cus on the real table by tapping, and checks what the table shows against
// what the room sends. A test enters and sits down first, then hands Play to PlayUntil as the step
// to take while waiting for a message. During a round Check looks at the card rows as messages are
// heard, and at its end the seats are compared with the room's figures. The fixture's plays and
// passes add up over all rounds of a test.
constexpr double Funds = 50'000'000;

struct CusAgainstRoom : TableRoomTest {
    // Needs a live controller, since Instance is dereferenced as it is; the tests enter the table
    // before calling this.
    static CusController& Game() { return *CusController::Instance; }

    void Enter() {
        SignInWith(Funds);
        EnterRoom(EnumGameType::Cus);
    }

    // The hint, or the lowest card for a lead, and otherwise a pass.
    void Play() {
        // Anything that covers or interrupts the table is dealt with first, one thing per call, so
        // the next call starts from the screen as it then stands.
        if (FindId("btnBuyMin"))
            return TapId("btnBuyMin");
        if (PopupManager::IsShowing<PopupDialog>())
            return PopupManager::EPopupDialog().Hide(false);
        if (Sees(SingletonLanguange::Get("Generic027")))
            return TapText(SingletonLanguange::Get("Generic027"));
        // Without a play button there is no turn to take, so the call does nothing.
        if (!FindId("buttonPlay"))
            return;
        if (FindId("labelButton10")) {
            TapId("labelButton10");
            // The raised cards need a moment to take effect before the state of buttonPlay is read
            // below.
            Advance(0.4);
        } else if (const QQuickItem* pass = FindId("buttonPass");
                   pass && !pass->isEnabled() && Game().betController->SelectedCards().empty()) {
            // A pass button that is shown but disabled means the player has to lead. The selection
            // must also be empty, so that a card raised by an earlier call is not tapped again.
            const auto& fan = Game().layout->posTurn->CardList;
            const auto lowest = std::ranges::min_element(
                fan, {}, [](const Ref<Cardrm>& card) { return card->Value().Value(); });
            // An empty fan gives end, which must not be dereferenced.
            if (lowest != fan.end()) {
                Tap((*lowest)->Position() + engine::Vec(-0.1, 0));
                Advance(0.4);
            }
        }
        // Looked up afresh, because the taps above may have changed the button. If neither play
        // nor pass is enabled, nothing is counted and a later call tries again.
        if (const QQuickItem* play = FindId("buttonPlay"); play && play->isEnabled()) {
            TapId("buttonPlay");
            ++plays;
        } else if (const QQuickItem* pass = FindId("buttonPass"); pass && pass->isEnabled()) {
            TapId("buttonPass");
            ++passes;
        }
    }

    // Every card lies in one row at a time, and the fan holds what the player holds.
    void Check(const Message& m) {
        if (Is(wire::Turn, m) || Is(wire::Opened, m)) {
            // Adds up the deck, the player's fan, the piles on the table and both rows of every
            // seat.
            int cards = Game().layout->deck->posShuffleCenter->Count() + Game().layout->posTurn->Count();
            for (const auto& pile : Game().layout->posTableCards)
                cards += pile->Count();
            for (const int sitNo : sitAvailable)
                cards +=
                    Game().layout->Seat(sitNo).posCard->Count() + Game().layout->Seat(sitNo).posOpen->Count();
            // An upper bound, not an equality: a card that is in none of these rows makes the sum
            // smaller, while a full deck with one card in two rows would give 53.
            EXPECT_LE(cards, 52);
            // The fan is compared only on a Turn with no deal in progress, as cards still being
            // dealt are not all in the fan yet.
            if (const auto& own = Game().MyPlayer();
                own && Is(wire::Turn, m) && Game().layout->DealInProgress == 0) {
                EXPECT_EQ(std::ssize(own->hand.cards), Game().layout->posTurn->Count());
            }
        }
    }

    void PlayRound() {
        onHeard = [this](const Message& message) { Check(message); };
        // A failed ASSERT returns from this helper only, not from the test, which is why a caller
        // that loops has to look at HasFailure itself.
        ASSERT_TRUE(PlayUntil(
            wire::Finished, [this] { Play(); }, 600));
        ExpectWinnerShowsGain();
        ASSERT_TRUE(PlayUntil(wire::NewRound, [this] { Play(); }));
        ExpectSeatsAgree();
        onHeard = {};
    }

    // At the end the winner's seat shows what the room says the game gained it.
    void ExpectWinnerShowsGain() {
        const double gain = LastOf(wire::Won).Double("gain");
        // With no gain there is no winning amount to look for.
        if (gain <= 0)
            return;
        Advance(1);
        const QString shown = Util::FormatChip(gain);
        QStringList values;
        for (const int sitNo : sitAvailable)
            values << Game().seats->Seat(sitNo).ValueText();
        // Passes as soon as one seat shows the amount; it does not tell which seat that is.
        EXPECT_TRUE(std::ranges::any_of(values, [&](const QString& text) { return text == "$" + shown; }))
            << "no seat shows " << shown.toStdString() << ": " << values.join('|').toStdString();
    }

    int plays = 0;
    int passes = 0;
};

} // namespace

TEST_F(CusAgainstRoom, WholeGamesWithTheMouseAgreeWithTheService) {
    Enter();
    SitDown();
    for (int round = 0; round < 3 && !HasFailure(); ++round)
        PlayRound();
    // Both counters must have moved, or the rounds could have finished without this player ever
    // leading, answering or passing.
    EXPECT_GT(plays, 0);
    EXPECT_GT(passes, 0);
}

TEST_F(CusAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    // A normal round comes first so that heard holds a round's messages to make malformed ones
    // from.
    PlayRound();
    DeliverMalformed(heard);
    // What the made-up seat messages did is undone by the table's state.
    PIO::Send<wire::AskState>();
    ASSERT_TRUE(PlayUntil(wire::State));
    PlayRound();
    // Once the new round's shuffle has stacked the deck again.
    Advance(3);
    // Holds only while each card is either in the deck or in the player's fan; one left on the
    // table or at another seat would make the sum fall short of 52.
    EXPECT_EQ(Game().layout->deck->posShuffleCenter->Count() + Game().layout->posTurn->Count(), 52);
}

// Bob plays from a second app: he leads with his lowest card and otherwise passes.
TEST_F(CusAgainstRoom, TwoPeopleAtOneTablePlayEachOther) {
    Enter();
    const auto bob = Visit("Bob", Funds);
    rules::Cards hand;
    QString bobId;
    // Bob has no table of his own, so this handler keeps his state: the Joined message with his
    // name gives his id, and that id then picks out his Hand, Move and Turn messages.
    bob->connection->messageReceived.Add(bob.get(), [&](const Message& m) {
        if (const auto sat = As(wire::Joined, m); sat && sat->Form() == 0 && sat->String("name") == "Bob")
            bobId = sat->String("conId");
        if (const auto dealt = As(wire::Hand, m); dealt && dealt->String("conId") == bobId)
            hand = rules::CardUtilRm::DecodeCard(dealt->String("cards").toStdString()).value();
        // Cards leave the hand when the room announces the move, not when Bob sends it, so the
        // hand follows what the room accepted.
        if (const auto move = As(wire::Move, m); move && move->String("conId") == bobId && move->Has("cards"))
            for (const rules::RMCard& card :
                 rules::CardUtilRm::DecodeCard(move->String("cards").toStdString()).value())
                std::erase(hand, card);
        const auto turn = As(wire::Turn, m);
        // An empty hand is also a reason to stop, since taking the minimum of no cards is
        // undefined.
        if (!turn || turn->String("conId") != bobId || hand.empty())
            return;
        if (!turn->Bool("leads"))
            return bob->Send<wire::Play>("move"_f = 1);
        const rules::RMCard lowest = std::ranges::min(hand, {}, &rules::RMCard::Value);
        bob->Send<wire::Play>("move"_f = 2, "cards"_f = QString::fromStdString(
                                                rules::CardUtilRm::EncodeCard(rules::Cards{lowest})));
    });
    SitDown();
    // A computer player makes room for him between games.
    for (int round = 0; round < 6 && bobId.isEmpty(); ++round) {
        // Bob asks for each seat in turn because he can't know which one will come free. The loop
        // ends once a Joined message has set bobId, or after six rounds.
        for (const int sit : sitAvailable)
            bob->Send<protocol::common::Buy>("seat"_f = sit, "amount"_f = 100'000.0,
                                             "name"_f = QString("Bob"), "last name"_f = QString());
        ASSERT_TRUE(PlayUntil(wire::NewRound, [this] { Play(); }));
    }
    ASSERT_FALSE(bobId.isEmpty());
    PlayRound();

    const auto betsBy = [this](const QString& conId) {
        // Only the id is compared, so a move of whatever kind counts.
        return std::ranges::count(HeardOf(wire::Move), conId,
                                  [](const support::Heard& move) { return move.String("conId"); });
    };
    EXPECT_GT(betsBy(me), 0);
    EXPECT_GT(betsBy(bobId), 0);
}

// Leaving the table in a hand asks first, and the room then prices the cards held as a loss.
TEST_F(CusAgainstRoom, LeavingAHandAsksAndCostsWhatLosingItWould) {
    Enter();
    SitDown();
    // Anyone's turn will do, as it shows that a hand is being played; the wait after it lets the
    // table catch up.
    ASSERT_TRUE(PlayUntil(wire::Turn));
    Advance(3);
    ASSERT_TRUE(Game().MyPlayer());
    Game().AskToLeave();
    Advance(0.5);
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Confirm025")));
    TapText("OK");
    const double blind = LastOf(wire::Blinds).Double("blind");
    Advance(1);
    // The loss has to be more than one blind: with a blind of 1,000, the chips must end below
    // 49,999,000.
    EXPECT_LT(service.Chips(me), Funds - blind);
}
