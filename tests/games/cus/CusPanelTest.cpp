// The seated player's panel on its own: picking cards, the hints, pass and play.

#include "games/cus/BetControllerCus.h"
#include "games/cus/CusRow.h"
#include "rules/Notation.h"
#include "support/UiTest.h"
#include "table/base/TableHost.h"

using namespace games::cus;
using namespace table;
using engine::Vec;
using rules::CardsOf;
using Kind = rules::EnumHandRankCus;
using testing::ElementsAre;

namespace {

// Tests the panel without a room, by tapping cards and buttons and looking at what is raised,
// enabled and reported back. The fixture shares the fan, the target and the player with the panel.
// Deal comes first because it creates the player; a test then sets the target or firstTurn, and
// Turn opens the buttons. The player's choice comes back through the callback in Turn, which
// records it in moves and played.
struct CusPanel : UiTest, table::TableHost {
    CusPanel() : TableHost(static_cast<StageTest&>(*this)) {
        // The panel asks for the player each time through this getter, which gives null until Deal
        // has created one.
        panel.Attach(fan, target, [this] { return user ? &*user : nullptr; });
        panel.AddPlayer([this] { ++stands; });
    }

    void Deal(std::string_view names) {
        user.emplace();
        user->hand.cards = CardsOf(names);
        for (int slot = 0; slot < 13; ++slot) {
            // The odd layout is centred on slot 6, the even one between slots 5 and 6, at -0.15625
            // and 0.15625. The divisor must be 128.0 here, as slot - 6 is a whole number: for slot
            // 7, 40 / 128 would be cut to 0 instead of giving 0.3125.
            fan.turnOddTransform.emplace_back(Vec((slot - 6) * 40 / 128.0, -2.2), FaceUp, fan.node.Scale());
            fan.turnEvenTransform.emplace_back(Vec((slot - 5.5) * 40 / 128, -2.2), FaceUp, fan.node.Scale());
        }
        for (const rules::RMCard& value : user->hand.cards) {
            Cardrm& card = engine::Instantiate<Cardrm>(Root());
            card.SetValue(value);
            card.selectedColor = Qt::green;
            // The current count serves as both the index and the slot of the new card, so a hand
            // may hold at most 13 cards.
            FanCusCard(fan, {}, &card, fan.Count(), fan.turnOddTransform[fan.Count()], 0.1, 0);
        }
        Advance(1);
        panel.ShowBet();
    }

    void Pick(std::string_view names) {
        // Cards are found by value, so picking still works after a sort has moved them. The tap is
        // 0.1 to the left because neighbours are only 0.3125 apart: it lies 0.4125 from the next
        // card's position, away from where the two overlap.
        for (const rules::RMCard& value : CardsOf(names))
            for (Cardrm* card : fan.CardList)
                if (card->Value() == value)
                    Tap(card->Position() + Vec(-0.1, 0));
        Advance(0.5);
    }

    void Turn(bool firstRound = false, bool canPass = true) {
        // Stands in for the table: it only notes the bet and the number of cards, so tests can
        // tell that a move was made, and how often.
        panel.EnableTurn(firstRound, canPass, 15000, [this](EnumCusBet bet, std::vector<Cardrm*> cards) {
            moves.push_back(bet);
            played = cards.size();
        });
        Advance(0.1);
    }

    // Gives the cards in fan order, not in the order they were tapped, which matters where a test
    // compares whole lists.
    rules::Cards Raised() const {
        rules::Cards cards;
        for (const Cardrm* card : fan.CardList)
            if (card->selected)
                cards.push_back(card->Value());
        return cards;
    }

    bool PlayEnabled() {
        const QQuickItem* play = FindId("buttonPlay");
        // A missing button counts as not enabled.
        return play && play->isEnabled();
    }

    PosCardRm& fan = Build("import table.objects.pieces\nCardRow { cardWidth: 90 }").GetOrAdd<PosCardRm>();
    BetControllerCus& panel = engine::Instantiate<BetControllerCus>(Root());
    CusTarget target;
    std::optional<CusPlayer> user;
    std::vector<EnumCusBet> moves;
    std::size_t played = 0;
    int stands = 0;
};

} // namespace

TEST_F(CusPanel, AleadMayBeAnySingleOrAValidCombinationOfTwoThreeOrFive) {
    const struct {
        const char* picked;
        const char* label;
        bool playable;
    } cases[] = {
        {"Kh", "Single", true},
        {"4c 4s", "Pair", true},
        {"4c 9d", "", false},
        {"4c 4s 4h", "ThreeOfKind", true},
        {"4c 4s 4h 4d", "", false},
        {"4c 4s 4h 4d 9d", "FourOfKind", true},
        {"5d 6d 7d 8d 9d", "StraightFlush", true},
        {"4c 4s 5d 6d 7d", "", false},
    };
    Deal("4c 4s 4h 4d 5d 6d 7d 8d 9d Kh");
    // The player leads here, so no target is set and only the shape of the combination decides.
    user->firstTurn = true;
    Turn();
    for (const auto& [picked, label, playable] : cases) {
        SCOPED_TRACE(picked);
        // Drops the cards raised by the previous case, which would otherwise be counted with the
        // next ones.
        panel.OnCombo(std::nullopt, true);
        Pick(picked);
        EXPECT_EQ(Raised().size(), CardsOf(picked).size());
        EXPECT_EQ(user->hand.selected.size(), CardsOf(picked).size());
        // An empty label means no valid combination: the four fours alone give none, but with 9d
        // as a fifth card they become FourOfKind.
        EXPECT_EQ(TextOf("handRank"), label);
        EXPECT_EQ(PlayEnabled(), playable);
    }
}

TEST_F(CusPanel, ASixthCardStaysDownAndPlaySendsExactlyTheRaisedCards) {
    Deal("3d 4c 5d 6d 7d 8c 9d");
    user->firstTurn = true;
    Turn(true);
    Pick("3d 4c 5d 6d 7d 8c");
    // The five cards tapped first stay up, and 8c, tapped sixth, is not added. They include 3d, so
    // the first-round rule does not stop the play.
    EXPECT_EQ(Raised(), CardsOf("3d 4c 5d 6d 7d"));
    EXPECT_EQ(TextOf("handRank"), "Straight");
    TapId("buttonPlay");
    EXPECT_THAT(moves, ElementsAre(EnumCusBet::Play));
    EXPECT_EQ(played, 5u);
    EXPECT_EQ(user->hand.selected, CardsOf("3d 4c 5d 6d 7d"));
    EXPECT_FALSE(FindId("buttonPlay"));
}

TEST_F(CusPanel, AFirstPlayWithoutTheThreeOfDiamondsOnlyRemindsOfIt) {
    Deal("3d 9c 9s");
    user->firstTurn = true;
    Turn(true, false);
    EXPECT_FALSE(FindId("buttonPass")->isEnabled());
    Pick("9c 9s");
    // Play is enabled because a pair is a valid lead; the missing 3d is noticed only on the tap,
    // which opens a dialog and reports no move.
    ASSERT_TRUE(PlayEnabled());
    TapId("buttonPlay");
    Settle();
    EXPECT_TRUE(moves.empty());
    EXPECT_TRUE(FindId("btnOK"));
}

// After a clear or a sort the table must not send cards that are no longer raised.
TEST_F(CusPanel, ClearingOrSortingEmptiesTheSelectionAndDisablesPlay) {
    Deal("5c 5h 9d Js");
    // A pair of fours as target makes the pair of fives an answer, so Play is enabled before each
    // undo.
    target.SetTargets(CardsOf("4d 4s"));
    Turn();
    for (const auto& undo : std::vector<std::function<void()>>{[this] { TapId("labelButton9"); },
                                                               [this] { TapId("buttonSort"); }}) {
        Pick("5c 5h");
        ASSERT_TRUE(PlayEnabled());
        undo();
        Advance(1);
        // The raised cards, the stored selection, its rank and the button are checked one by one,
        // as they are separate pieces of state that have to be reset together.
        EXPECT_TRUE(Raised().empty());
        EXPECT_TRUE(user->hand.selected.empty());
        EXPECT_EQ(user->hand.selectedRank, Kind::None);
        EXPECT_FALSE(PlayEnabled());
    }
}

TEST_F(CusPanel, TheHintsRaiseCombinationsInTurnAndTheLowestAnswer) {
    Deal("3d 3s 6h 6c 6s 8d 9c Tc Jh Qd");
    target.SetTargets(CardsOf("5c 6d 7h 8s 9h"));
    Turn();
    EXPECT_FALSE(FindId("labelButton7")->isEnabled()) << "no four of a kind";
    TapId("labelButton2");
    Advance(0.5);
    // This hint raises a pair although the target has five cards, so it goes by the hand alone.
    EXPECT_EQ(Raised(), CardsOf("3d 3s"));
    TapId("labelButton10");
    Advance(0.5);
    // The straight up to the queen is the lowest combination here that beats the target's straight
    // up to nine.
    EXPECT_EQ(Raised(), CardsOf("8d 9c Tc Jh Qd"));
    EXPECT_TRUE(PlayEnabled());
    TapId("labelButton6");
    Advance(0.5);
    EXPECT_EQ(Raised(), CardsOf("3d 3s 6h 6c 6s"));
    EXPECT_EQ(TextOf("handRank"), "FullHouse");
    EXPECT_TRUE(PlayEnabled()) << "a full house beats a straight";
}

TEST_F(CusPanel, WithNothingToPlayTheAutoPassPassesOnceAfterASecond) {
    Deal("3d 4c");
    // Neither 3d nor 4c beats a two, so the hand has no answer and the automatic pass applies.
    target.SetTargets(CardsOf("2s"));
    TapId("toggleAutoPass");
    Turn();
    EXPECT_EQ(TextOf("handRank"), app::SingletonLanguange::Get("Generic029"));
    EXPECT_FALSE(FindId("buttonPass"));
    // Still under a second, so no move may have been made; the longer wait after it would also
    // show a second pass.
    Advance(0.8);
    EXPECT_TRUE(moves.empty());
    Advance(2);
    EXPECT_THAT(moves, ElementsAre(EnumCusBet::Pass));
}

TEST_F(CusPanel, APairInsideAThreeStillCountsAsAnAnswer) {
    const struct {
        const char* hand;
        const char* target;
        bool answer;
    } cases[] = {
        {"9c 9d 9h 3s", "8c 8s", true},
        {"3c 4d", "8c 8s", false},
        {"Kd 2c", "Ah", true},
        {"3c 4d", "5h", false},
        {"2d 2c 2h 2s 3c", "4d 5d 6h 7s 8d", true},
    };
    // Three nines contain a pair that beats the eights, and 2c beats the ace because twos rank
    // highest. In the last case the four twos with 3c as fifth card beat a straight.
    for (const auto& [hand, targets, answer] : cases) {
        CusTarget table;
        table.SetTargets(CardsOf(targets));
        EXPECT_EQ(HasValidCombo(CardsOf(hand), table), answer) << hand;
    }
}

TEST_F(CusPanel, ThreeTapsOnSortComeBackToTheFirstOrder) {
    Deal("9s 3d 2c 9d Kh");
    const rules::Cards first = CardsOf("9s 3d 2c 9d Kh");
    std::vector<QString> labels;
    for (int tap = 0; tap < 3; ++tap) {
        TapId("buttonSort");
        Advance(1);
        labels.push_back(TextOf("sortedText"));
    }
    EXPECT_THAT(labels, ElementsAre("BySuit", "ByRank", "ByCombo"));
    rules::Cards now;
    for (const Cardrm* card : fan.CardList)
        now.push_back(card->Value());
    // The fan is compared with the dealt cards sorted ByCombo, not with the order in which Deal
    // was given them.
    EXPECT_EQ(now, rules::CardUtilRm::Sort(first, rules::EnumCardSort::ByCombo));
}
