// The Hold'em table driven message by message, with no room.

#include "app/model/Levels.h"
#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "engine/Picture.h"
#include "games/holdem/HoldemScript.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Holdem.h"

#include <numeric>

using namespace games;
using testing::ElementsAre;

using namespace protocol::literals;
namespace common = protocol::common;
namespace wire = protocol::holdem;

namespace {

struct HoldemTable : HoldemScript {
    void SeatFour() {
        Open();
        for (const int sit : {2, 5, 7, 9})
            Join(sit);
        Advance(3);
        Sent();
    }

    static int CardsOnTable() {
        int cards = Game().cards->Deck().posShuffleCenter->Count() + Game().cards->BoardRow().Count();
        for (int sit = 1; sit <= holdem::HighestSeat; ++sit)
            cards += Row(sit).Count();
        return cards;
    }
};

} // namespace

// A reset that comes while the cards are being dealt, and a deal while they are being gathered, lose no card
// and give no seat a third.
TEST_F(HoldemTable, OverlappingDealsAndResetsKeepEveryCard) {
    SeatFour();
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 0.3);
    Deal({2, 5, 7, 9}, 1'000, 99'000);
    Tell(protocol::Build<wire::Deal>(0.0f, "blind"_f = 1'000.0, "seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2),
                                     "stack"_f = 99'000.0, "cards"_f = QString("0,0~|0,0~|"), "seat"_f = 5,
                                     "id"_f = 5, "conId"_f = IdOf(5), "stack"_f = 99'000.0,
                                     "cards"_f = QString("7,14~|1,13~|")),
         0.15);
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 0.1);
    Tell(protocol::Build<wire::Deal>(0.0f, "blind"_f = 1'000.0, "seat"_f = 5, "id"_f = 5, "conId"_f = IdOf(5),
                                     "stack"_f = 98'000.0, "cards"_f = QString("7,14~|1,13~|"), "seat"_f = 9,
                                     "id"_f = 9, "conId"_f = IdOf(9), "stack"_f = 98'000.0,
                                     "cards"_f = QString("0,0~|0,0~|")),
         0.05);
    Advance(5);
    EXPECT_EQ(CardsOnTable(), 52);
    for (int sit = 1; sit <= holdem::HighestSeat; ++sit)
        EXPECT_LE(Row(sit).Count(), 2) << sit;
}

TEST_F(HoldemTable, TheChoiceMadeAheadAnswersTheTurn) {
    struct Case {
        bool checkOrFold, callAny, allIn;
        bool canCheck, canCall, canFold, canAllIn;
        std::vector<Message> sent;
        bool panel;
    };
    const Message check = protocol::Build<wire::Bet>("action"_f = 2),
                  fold = protocol::Build<wire::Bet>("action"_f = 1),
                  call = protocol::Build<wire::Bet>("action"_f = 3),
                  allIn = protocol::Build<wire::Bet>("action"_f = 5);
    for (const Case& c : {Case{true, false, false, true, false, true, true, {check}, false},
                          {true, false, false, false, true, true, true, {fold}, false},
                          {true, false, false, false, true, false, true, {}, false},
                          {false, true, true, false, true, true, true, {allIn}, false},
                          {false, true, true, false, true, true, false, {call}, false},
                          {false, true, false, true, false, true, true, {}, true}}) {
        SeatFour();
        Deal({2, 5, 7, 9}, 1'000, 99'000);
        PIO::userCheckOrFold = c.checkOrFold;
        PIO::userCallAny = c.callAny;
        PIO::userAllIn = c.allIn;
        Tell(protocol::Build<wire::Turn>("seat"_f = ownSit, 0, "conId"_f = IdOf(ownSit), "stack"_f = 99'000.0,
                                         "to call"_f = c.canCheck ? 0.0 : 2'000.0,
                                         "smallest raise"_f = 1'000.0, "check"_f = c.canCheck,
                                         "call"_f = c.canCall, "raise"_f = false, "all-in"_f = c.canAllIn,
                                         "fold"_f = c.canFold, "time"_f = 15000.f),
             1.2);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(bool(FindId("buttonFold")), c.panel);
        // The panel's timer runs with the player's turn, however it is answered.
        EXPECT_EQ(TextOf("secondsLeft"), "14");
        if (c.panel) {
            EXPECT_FALSE(PIO::userCallAny || PIO::userCheckOrFold || PIO::userAllIn);
        }
    }
}

// A turn ticks with the table's own clip, and only while the seat's time runs.
TEST_F(HoldemTable, ATurnTicksWithItsOwnClip) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000);
    Tell(protocol::Build<wire::Turn>("seat"_f = 5, 0, "conId"_f = IdOf(5), "stack"_f = 99'000.0,
                                     "to call"_f = 0.0, "smallest raise"_f = 1'000.0, "check"_f = true,
                                     "call"_f = true, "raise"_f = false, "all-in"_f = true, "fold"_f = true,
                                     "time"_f = 15000.f),
         1);
    EXPECT_THAT(sound.looping, ElementsAre("tick2"));
    Tell(protocol::Build<wire::Checked>("seat"_f = 5, 0, "conId"_f = IdOf(5)));
    EXPECT_THAT(sound.looping, testing::IsEmpty());
}

// A seat shows what it put in, and what it has left, as the last of its chips lands; the reset after the hand
// clears every badge, a fold's too.
TEST_F(HoldemTable, AStakeShowsAsItsLastChipLandsAndTheResetClearsTheBadges) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000);
    Advance(8);
    Tell(protocol::Build<wire::Called>("seat"_f = 5, 5, "conId"_f = IdOf(5), "stack"_f = 97'000.0,
                                       "amount"_f = 2'000.0),
         0.3);
    EXPECT_NE(Seat(5).ValueText(), app::Util::FormatAmount(-2'000, true));
    Advance(0.15);
    EXPECT_EQ(Seat(5).ValueText(), app::Util::FormatAmount(-2'000, true));
    EXPECT_EQ(Seat(5).playerChips->Text(), "$97,000");

    Tell(protocol::Build<wire::Folded>("seat"_f = 7, 7, "conId"_f = IdOf(7)), 0.5);
    ASSERT_EQ(Seat(7).CurStat(), EnumStat::FOLD);
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 0.1);
    EXPECT_EQ(Seat(7).CurStat(), EnumStat::NONE);
    EXPECT_EQ(Seat(5).CurStat(), EnumStat::NONE);
}

// A hand's cards are gathered and restacked while the countdown runs: no card on its way to the deck, nor the
// deck, may cross or cover it, in either language.
TEST_F(HoldemTable, TheRestackedDeckLeavesTheCountdownClear) {
    for (const app::EnumLanguange language : {app::EnumLanguange::en, app::EnumLanguange::id}) {
        ASSERT_TRUE(SingletonLanguange::InitLanguage(language));
        SeatFour();
        Deal({2, 5, 7, 9}, 1'000, 99'000);
        DealBoard("Ah 7d 2s");
        Advance(2);
        Tell(protocol::Build<wire::Countdown>(true, "seconds"_f = 5), 0.05);
        ASSERT_TRUE(FindId("tableText"));
        const QQuickItem& text = *FindId("tableText");
        EXPECT_TRUE(text.property("text").toString().startsWith(SingletonLanguange::Get("Generic035")));
        int covered = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            Frames(1);
            const QRectF shown = text.mapRectToScene(text.boundingRect());
            for (const Cardrm* card : Game().cards->Deck().CardList) {
                const QQuickItem& item = dynamic_cast<engine::SpriteNode&>(card->node).Item();
                covered += card->ParentCardSlot == Game().cards->Deck().posShuffleCenter &&
                           item.isVisible() && shown.intersects(item.mapRectToScene(item.boundingRect()));
            }
        }
        EXPECT_EQ(covered, 0) << core::EnumName(language).toStdString();
        EXPECT_EQ(Game().cards->Deck().posShuffleCenter->Count(), 52);
    }
}

// The button goes to the first seat dealt; beside the logo it must leave the room's line under the logo
// clear.
TEST_F(HoldemTable, TheDealersButtonLeavesTheRoomLineClear) {
    for (const int first : {1, 9, 2}) {
        Open();
        for (const int sit : {first, 5})
            Join(sit);
        Advance(3);
        Deal({first, 5}, 1'000, 99'000);
        Advance(3);
        ASSERT_TRUE(FindId("infoText"));
        const QQuickItem& line = *FindId("infoText");
        ASSERT_FALSE(line.property("text").toString().isEmpty());
        const QQuickItem& button =
            dynamic_cast<const engine::SpriteNode&>(Game().cards->DealerChip()->node).Item();
        const QRectF buttonRect = button.mapRectToScene(button.boundingRect());
        // The line's own width is the logo's; its text is centred on it.
        const QRectF lineRect = line.mapRectToScene(line.boundingRect());
        const qreal textWidth = line.property("contentWidth").toReal();
        const QRectF textRect(lineRect.center().x() - textWidth / 2, lineRect.top(), textWidth,
                              lineRect.height());
        EXPECT_FALSE(textRect.intersects(buttonRect)) << first;
    }
}

// Seats, pots and side pots that a message names are checked against the table's own; a share of a split for
// a place that is no seat is left out alone.
TEST_F(HoldemTable, AShareForNoSeatIsLeftOutAndTheOthersPaid) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000);
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 4'000.0, "amount"_f = 4'000.0), 1.5);
    Tell(protocol::Build<wire::Win>("pot"_f = 0, "side pot"_f = 0, "amount"_f = 100.0, "seat"_f = 12,
                                    "stack"_f = 100.0, "returned"_f = false));
    Tell(protocol::Build<wire::Win>("pot"_f = 3, "side pot"_f = 0, "amount"_f = 100.0, "seat"_f = 5,
                                    "stack"_f = 100.0, "returned"_f = false));
    Tell(protocol::Build<wire::Split>("pot"_f = 0, "side pot"_f = 0, "amount"_f = 2'000.0, "seat"_f = 12,
                                      "stack"_f = 101'000.0, "pot"_f = 0, "side pot"_f = 0,
                                      "amount"_f = 2'000.0, "seat"_f = 5, "stack"_f = 101'000.0),
         4);
    EXPECT_EQ(Seat(5).CurStat(), EnumStat::WIN);
    EXPECT_EQ(Seat(5).playerChips->Text(), "$101,000");
}

// Each bet's label stays while its chips jump into the pot, and goes as its bottom chip lands there.
TEST_F(HoldemTable, ABetsLabelGoesAsItsBottomChipReachesThePot) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000);
    Advance(8);
    const QStringList bets{"$1K", "$1K", "$1K", "$1K"};
    ASSERT_EQ(TextsOf("chipTextValue"), bets);
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 4'000.0), 0.1);
    EXPECT_EQ(TextsOf("chipTextValue"), bets) << "the chips are on their way";
    Advance(2);
    EXPECT_EQ(TextsOf("chipTextValue"), QStringList{"$4K"}) << "every bottom chip has landed";
}

// A betting round that ends with no bet gathers nothing, and moves no pot aside for the next.
TEST_F(HoldemTable, ARoundWithNoBetsLeavesThePotsAsTheyLie) {
    SeatFour();
    const Vec3 middle = Game().chips->Pot(0).Position();
    for (const int pot : {0, 1})
        Tell(protocol::Build<wire::Pot>("pot"_f = pot, "amount"_f = 4'000.0), 1);
    for (const int pot : {0, 1}) {
        EXPECT_EQ(Game().chips->Pot(pot).Count(), 0) << pot;
        EXPECT_EQ(Game().chips->Pot(pot).CurrentValue(), 0) << pot;
    }
    EXPECT_EQ(Game().chips->Pot(0).Position(), middle);
}

// Side pots beyond the table's stacks used to lie on the first stack and be paid from the last.
TEST_F(HoldemTable, SidePotsBeyondTheStacksLieOnTheLastWhichPaysThem) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000);
    EXPECT_EQ(Game().chips->Pot(0).MaxChip(), 20);
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 100.0, "amount"_f = 200.0, "amount"_f = 300.0,
                                    "amount"_f = 400.0, "amount"_f = 500.0, "amount"_f = 4'000.0),
         1.5);
    Tell(protocol::Build<wire::Spread>("pot"_f = 0), 2);
    for (const auto& [stack, value] : {std::pair{0, 100}, {1, 200}, {2, 300}, {3, 400 + 500}})
        EXPECT_EQ(Game().chips->SplitStack(stack).CurrentValue(), value) << stack;
    Tell(protocol::Build<wire::Win>("pot"_f = 0, "side pot"_f = 4, "amount"_f = 500.0, "seat"_f = 5,
                                    "stack"_f = 99'500.0, "returned"_f = false),
         5);
    EXPECT_EQ(Seat(5).playerChips->Text(), "$99,500");
    EXPECT_EQ(Game().chips->SplitStack(3).Count(), 0);
}

// Each seat shows the level and the avatar that its record gives, not one for the other.
TEST_F(HoldemTable, ASeatShowsItsOwnLevelAndAvatar) {
    SeatFour();
    EXPECT_EQ(Seat(7).LevelText(), app::Levels::LevelToString(7));
    EXPECT_EQ(Seat(7).playerImage->CurAvatar(), 21);
}

// A countdown that carries more than the table reads still counts down and hides the hand just played.
TEST_F(HoldemTable, ACountdownWithMoreValuesThanItReadsStillCounts) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000, "Ad Kd");
    DealBoard("Qd Jd 2d");
    Tell(Message(wire::Countdown.Type(), true, 3, "NEXT HAND", 7, "more"), 1);
    EXPECT_FALSE(FindId("handRankText"));
    EXPECT_TRUE(FindId("tableText"));
}

// The best hand is the player's own of this hand: the next hand starts it afresh.
TEST_F(HoldemTable, TheBestHandShownIsOfThisHandAlone) {
    SeatFour();
    Deal({2, 5, 7, 9}, 1'000, 99'000, "Ad Kd");
    DealBoard("Qd Jd 2d");
    EXPECT_EQ(TextOf("handRankText"), "Flush");
    Tell(protocol::Build<wire::Countdown>(true, "seconds"_f = 3), 1);
    EXPECT_FALSE(FindId("handRankText"));
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 2.6);
    Deal({2, 5, 7, 9}, 1'000, 98'000, "7c 2h");
    DealBoard("Qs 9d 4c");
    EXPECT_EQ(TextOf("handRankText"), "High");
}

TEST_F(HoldemTable, StandingUpTwiceAsksTheRoomOnce) {
    SeatFour();
    Advance(2);
    Game().PlayerStand(false);
    Advance(0.2);
    Game().PlayerStand(false);
    // Sent once the bar has come in.
    Advance(1);
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::Stand>()));
}

// A stand that the room refuses is shown, and the player keeps the seat however long the table waits.
TEST_F(HoldemTable, ARefusedStandLeavesThePlayerSeated) {
    SeatFour();
    Game().PlayerStand(false);
    Tell(protocol::Build<wire::Stood>(false, "error"_f = 5), 10);
    EXPECT_EQ(backend::PIO::userSitNo, 5);
    EXPECT_EQ(Seat(5).ConId(), "gp1");
    EXPECT_FALSE(app::LoadingBar::Get().IsActive());
}

// One who leaves the room empties only a seat that is still theirs.
TEST_F(HoldemTable, LeavingTheRoomEmptiesOnlyTheLeaversSeat) {
    SeatFour();
    Tell(protocol::Build<wire::Left>("seat"_f = 7, "id"_f = 7, "conId"_f = IdOf(9)), 0.5);
    EXPECT_TRUE(Seat(7).HasPlayer());
    Tell(protocol::Build<wire::Left>("seat"_f = 7, "id"_f = 7, "conId"_f = IdOf(7)), 0.5);
    EXPECT_FALSE(Seat(7).HasPlayer());
    EXPECT_TRUE(Seat(9).HasPlayer());
    EXPECT_EQ(backend::PIO::userSitNo, 5);
}

// The logo lies on the open felt of a full table, in either language: inside the felt's rail, and clear of
// every seat, card, chip and text on the table, as do the room's line under it and, between hands, the
// countdown in its place.
TEST_F(HoldemTable, TheLogoLiesOnTheOpenFeltClearOfEverythingOnIt) {
    std::vector<int> all(holdem::HighestSeat);
    std::iota(all.begin(), all.end(), 1);
    const auto box = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    const auto within = [](const QQuickItem& item, const QQuickItem& ancestor) {
        for (const QQuickItem* above = &item; above; above = above->parentItem())
            if (above == &ancestor)
                return true;
        return false;
    };
    for (const app::EnumLanguange language : {app::EnumLanguange::en, app::EnumLanguange::id}) {
        ASSERT_TRUE(SingletonLanguange::InitLanguage(language));
        const std::string in = core::EnumName(language).toStdString();
        Open();
        for (const int sit : all)
            Join(sit, 100'000, "Kartika Sari");
        Advance(3);
        Deal(all, 1'000, 99'000);
        for (const int sit : {1, 3, 9})
            Tell(protocol::Build<wire::Called>("seat"_f = sit, sit, "conId"_f = IdOf(sit),
                                               "stack"_f = 97'000.0, "amount"_f = 2'000.0),
                 0.2);
        Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 9'000.0, "amount"_f = 4'000.0,
                                        "amount"_f = 13'000.0),
             1.5);
        DealBoard("Qd Jd 2d 9s 4c");
        Advance(2);

        const auto* logo = qobject_cast<const engine::Picture*>(FindId("logo"));
        ASSERT_TRUE(logo);
        const QQuickItem& block = *logo->parentItem();
        const QSizeF fitted = logo->GetSprite().NaturalSize().scaled(logo->size(), Qt::KeepAspectRatio);
        const QRectF shown(box(*logo).center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
        // The felt's picture is its rail, 1040 by 470 of its 1120 by 550, around 948 by 378 of felt.
        QRectF table;
        for (const QQuickItem* item : VisibleItems())
            if (qobject_cast<const engine::Picture*>(item) && box(*item).width() > 1000 &&
                box(*item).width() < 1200)
                table = box(*item);
        ASSERT_FALSE(table.isEmpty());
        const QRectF felt(table.center() - QPointF(table.width() * 474 / 1120, table.height() * 189 / 550),
                          QSizeF(table.width() * 948 / 1120, table.height() * 378 / 550));
        EXPECT_TRUE(felt.contains(shown))
            << in << ": the logo at " << shown.top() << ", the felt from " << felt.top();

        // What is printed on the felt, the words of the room's line with it, hides nothing drawn over the
        // felt.
        const auto words = [&](const QString& id) {
            const QQuickItem& text = *FindId(id);
            // A label tells how much of it its letters fill, a heading its size.
            const bool label = text.property("contentWidth").isValid();
            const qreal width = label ? text.property("contentWidth").toReal() : text.implicitWidth();
            const qreal height = label ? text.property("contentHeight").toReal() : text.implicitHeight();
            return QRectF(box(text).center() - QPointF(width, height) / 2, QSizeF(width, height));
        };
        const auto expectClear = [&](const QRectF& printed, const char* what) {
            int things = 0;
            for (const QQuickItem* item : VisibleItems()) {
                const QRectF rect = box(*item);
                const bool drawn = qobject_cast<const engine::Picture*>(item) ||
                                   !item->property("text").toString().isEmpty();
                // The table itself, the backdrop and whole-stage layers are what the logo is printed on; a
                // glow fades out well inside its box.
                if (!drawn || within(*item, block) || rect.width() > 500 || rect.height() > 300 ||
                    item->opacity() <= 0 || item->property("source").toString().startsWith("effects/"))
                    continue;
                ++things;
                EXPECT_FALSE(printed.intersects(rect))
                    << in << ": " << what << " under '" << item->property("text").toString().toStdString()
                    << item->property("source").toString().toStdString() << "' at " << rect.x() << ","
                    << rect.y() << " " << rect.width() << "x" << rect.height();
            }
            EXPECT_GT(things, 100) << in;
        };
        ASSERT_TRUE(FindId("infoText"));
        expectClear(shown, "the logo");
        expectClear(words("infoText"), "the room's line");

        Tell(protocol::Build<wire::Finish>(), 1);
        Tell(protocol::Build<wire::Countdown>(true, "seconds"_f = 5), 3);
        ASSERT_TRUE(FindId("tableText"));
        EXPECT_TRUE(felt.contains(words("tableText")))
            << in << ": " << TextOf("tableText").toStdString() << " at " << words("tableText").y() << " "
            << words("tableText").width() << "x" << words("tableText").height();
        expectClear(words("tableText"), "the countdown");
    }
}

// The button rests beside the cards of the first seat dealt, whichever seat that is, and covers none of the
// community cards nor any seat's at a full table: after a deal, and in a table drawn from its state in the
// middle of a hand, where it once stayed at the middle of the felt, on the third community card.
TEST_F(HoldemTable, TheDealersButtonCoversNoCard) {
    const auto box = [](const engine::Node& node) {
        const QQuickItem& item = dynamic_cast<const engine::SpriteNode&>(node).Item();
        return item.mapRectToScene(item.boundingRect());
    };
    const std::string board = "Qd Jd 2d 9s 4c";
    for (const bool fromState : {false, true})
        for (int first = 1; first <= holdem::HighestSeat; ++first) {
            std::vector<int> order;
            for (int next = 0; next < holdem::HighestSeat; ++next)
                order.push_back((first - 1 + next) % holdem::HighestSeat + 1);
            Open();
            if (fromState) {
                using wire::State;
                Message state = protocol::Begin<State>(
                    "version"_f = 1500, "dealer picture"_f = 2, "own id"_f = 1, "balance"_f = 5.0,
                    "board"_f = QString::fromStdString(rules::CardUtilRm::EncodeCard(rules::CardsOf(board))),
                    "pot"_f = 2'000.0, "pot"_f = 0.0, "pot"_f = 0.0);
                for (const int sit : order)
                    protocol::AddRecord<State>(state, "seat"_f = sit, "id"_f = sit, "avatar"_f = sit,
                                               "conId"_f = IdOf(sit), "name"_f = "Budi", "VIP"_f = false,
                                               "level"_f = 2, "stack"_f = 99'000.0, "bet"_f = 0.0,
                                               "cards"_f = 2);
                Tell(state, 3);
            } else {
                for (const int sit : order)
                    Join(sit);
                Advance(3);
                Deal(order, 1'000, 99'000);
                DealBoard(board);
                Advance(2);
            }
            std::vector<const PosCardRm*> rows{&Game().cards->BoardRow()};
            for (const int sit : order)
                rows.push_back(&Row(sit));
            ASSERT_EQ(CardsOnTable() - Game().cards->Deck().posShuffleCenter->Count(),
                      5 + 2 * holdem::HighestSeat);
            const QRectF button = box(Game().cards->DealerChip()->node);
            for (const PosCardRm* row : rows)
                for (const Cardrm* card : row->CardList)
                    EXPECT_FALSE(button.intersects(box(card->node)))
                        << (fromState ? "from the state" : "dealt") << ", first seat " << first
                        << ": a card at " << box(card->node).x() << "," << box(card->node).y();
        }
}
