// What single messages do to the table.

#include "app/ui/loading/LoadingBar.h"
#include "games/gaple/GapleScript.h"

#include <QGuiApplication>

#include "protocol/tables/Common.h"
#include "protocol/tables/Gaple.h"
#include "support/ToastCover.h"
#include <set>

using namespace protocol::literals;

using namespace games;
using rules::GapleEnd;
using rules::TileOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace common = protocol::common;
namespace wire = protocol::gaple;

namespace {

struct GapleTable : GapleScript {
    // Seats all four players and deals the own hand 2-5, 0-0 and 5-6, on which the numbers in the
    // tests rest. The closing Sent() throws away what was sent while setting up, so a test's own
    // Sent() starts from nothing.
    void StartRound(EnumRoomStatus status = EnumRoomStatus::Free) {
        Open(status);
        for (const int sit : gaple::sitAvailable)
            Join(sit);
        Antes();
        Deal({TileOf(2, 5), TileOf(0, 0), TileOf(5, 6)});
        Sent();
    }

    bool SeesText(const QString& key) { return Sees(SingletonLanguange::Get(key)); }
    // Faces are sorted so that a test need not know the order of the tiles in the row.
    static std::vector<int> Touchable() {
        std::vector<int> faces;
        for (const Card* card : TurnRow().CardList)
            if (card->TouchEnabled())
                faces.push_back(card->faceIdx);
        std::ranges::sort(faces);
        return faces;
    }
    static GapleChainRow& Ends() { return *Game().tiles->chain; }
};

} // namespace

TEST_F(GapleTable, OnlyTilesThatFitCanBeTappedAndOnlyUntilTheTimeIsUp) {
    StartRound();
    Turn(1);
    // With the chain still empty, every tile of the hand fits.
    EXPECT_EQ(Touchable().size(), 3u);
    // After 5-5 both ends ask for a 5, which leaves out 0-0.
    Draw(3, TileOf(5, 5));
    Turn(1);
    EXPECT_THAT(Touchable(), ElementsAre(TileOf(2, 5), TileOf(5, 6)));
    EXPECT_TRUE(SeesText("Generic028") && !FindId("buttonStand")->isEnabled());
    // Long enough for the turn to run out; the tiles must close and the stand button open again
    // with no message from the room.
    Advance(14);
    EXPECT_THAT(Touchable(), IsEmpty());
    EXPECT_TRUE(!SeesText("Generic028") && FindId("buttonStand")->isEnabled());

    // Now the room plays for the seat: its timer runs as in any turn, but the player is offered no
    // tile and no prompt.
    Turn(1, true);
    EXPECT_THAT(Touchable(), IsEmpty());
    EXPECT_TRUE(Seat(1).InTimer() && !SeesText("Generic028"));
    // These two turn the ends from 5 and 5 into 3 and 4. None of 2-5, 0-0 and 5-6 has either
    // number, so the other prompt appears.
    Draw(3, TileOf(3, 5));
    Draw(5, TileOf(4, 5));
    Turn(1);
    EXPECT_TRUE(SeesText("Generic029"));
}

TEST_F(GapleTable, ATileThatFitsBothEndsWaitsForAnEndOrAnotherTile) {
    // Both ways out of the choice start from a fresh round: tapping an end, or tapping another
    // tile instead.
    for (const bool changesMind : {false, true}) {
        StartRound();
        // The chain now ends in 2 and 5, so 2-5 fits at both ends and 5-6 at one.
        Draw(3, TileOf(2, 3));
        Draw(5, TileOf(3, 5));
        Turn(1);
        // The second tap on the same tile must leave the choice open, neither closing it nor
        // sending a move.
        for (int tap = 0; tap < 2; ++tap) {
            TapTile(TileOf(2, 5));
            ASSERT_TRUE(Ends().selectTop->IsActive() && Ends().selectBot->IsActive());
        }
        EXPECT_THAT(Sent(), IsEmpty());
        if (changesMind)
            TapTile(TileOf(5, 6));
        else
            Tap(Ends().selectBot->node);
        // A tile that fits one end is sent without naming it; the chosen 2-5 goes with end 1, the
        // bottom.
        EXPECT_THAT(Sent(), ElementsAre(changesMind ? protocol::Build<wire::Lay>("tile"_f = TileOf(5, 6))
                                                    : protocol::Build<wire::Lay>("tile"_f = TileOf(2, 5),
                                                                                 "end"_f = 1)));
        EXPECT_FALSE(Ends().selectTop->IsActive() || Ends().selectBot->IsActive());
        EXPECT_THAT(Touchable(), IsEmpty());
    }
}

TEST_F(GapleTable, TheOwnTileWaitsOnlyForItsFlightAndKeepsItsPlaceInTheOrder) {
    StartRound();
    Turn(1);
    Draw(1, TileOf(5, 6), GapleEnd::Any, 0.05);
    // Had the table held this tile back as one the player tapped, it would not be in the chain
    // after a twentieth of a second.
    EXPECT_EQ(ChainRow().Count(), 1) << "laid by the room, before any choice of the player's";

    Turn(1);
    TapTile(TileOf(2, 5));
    // This tile was tapped, so it is still in flight when the room confirms it, and the chain
    // stays at one.
    Draw(1, TileOf(2, 5), GapleEnd::Any, 0.05);
    EXPECT_EQ(ChainRow().Count(), 1);
    // The next move arrives while the own tile may still be flying. The chain must keep the room's
    // order, with 2-5 before 2-4, and not the order of landing.
    Draw(3, TileOf(2, 4));
    EXPECT_THAT(ChainRow().Faces(), ElementsAre(TileOf(5, 6), TileOf(2, 5), TileOf(2, 4)));
    // Both own tiles have left the hand, the one the room laid and the one the player tapped.
    EXPECT_THAT(Game().tiles->hands->HandOf(1).Faces(), ElementsAre(TileOf(0, 0)));
}

TEST_F(GapleTable, ATableThatClosesGathersTheTilesAndForgetsTheLatency) {
    StartRound();
    // A new round sends a ping, and the answer gives the table a latency to show, which the
    // closing below must clear.
    Tell(protocol::Build<wire::NewRound>("new round"_f = true), 2);
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::Ping>()));
    Tell(protocol::Build<common::Pong>());
    Deal({TileOf(2, 5), TileOf(0, 0), TileOf(5, 6)});
    ASSERT_TRUE(Sees(" sec"));

    // The same message with false closes the table. Tiles are out at this point, so the full deck
    // checked below proves that they were gathered.
    Tell(protocol::Build<wire::NewRound>("new round"_f = false), 2.5);
    EXPECT_TRUE(Sees("TABLE CLOSED"));
    EXPECT_FALSE(Sees(" sec"));
    EXPECT_TRUE(TurnRow().Empty());
    EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), rules::tileCount);
    EXPECT_THAT(Sent(), IsEmpty());
    // Half a second past the notice's three, counted from the message.
    Advance(1);
    EXPECT_FALSE(Sees("TABLE CLOSED")) << "three seconds";
}

TEST_F(GapleTable, AMoveWithABadFaceSeatOrSlotIsDroppedAlone) {
    StartRound();
    // Each row spoils one value: faces 28 and -1 lie outside 0 to 27, 2 and 9 are no seats of this
    // table, and slots -1 and 27 are not in a hand of three.
    for (const auto& [sit, face, slot] :
         {std::array{3, 28, 0}, {3, -1, 0}, {2, 5, 0}, {9, 5, 0}, {3, 5, -1}, {3, 5, 27}})
        Game().room->HandleMessage(protocol::Build<wire::Laid>("id"_f = 3, "conId"_f = "AI3", "seat"_f = sit,
                                                               "tile"_f = face, "slot"_f = slot,
                                                               "place"_f = EnumGapleCard::IsTopTop));
    // A good move sent after the bad ones must still be carried out, so none of them may hold up
    // those that follow.
    Draw(5, TileOf(1, 2));
    EXPECT_THAT(ChainRow().Faces(), ElementsAre(TileOf(1, 2)));
    // Seat 3 was named in four of the bad moves and must not have lost a tile to them.
    EXPECT_EQ(Corner(3).posCard->Count(), 3);
}

// A move to a place that is none of the chain's lays nothing, but ends the seat's turn.
TEST_F(GapleTable, AMoveToNoPlaceLaysNothingButEndsTheTurn) {
    StartRound();
    Turn(3);
    ASSERT_TRUE(Seat(3).InTimer());
    // Everything but the place is valid here, so the move gets past the checks on face, seat and
    // slot.
    Tell(protocol::Build<wire::Laid>("id"_f = 3, "conId"_f = "AI3", "seat"_f = 3, "tile"_f = TileOf(1, 2),
                                     "slot"_f = 0, "place"_f = 9),
         1.5);
    EXPECT_FALSE(Seat(3).InTimer());
    EXPECT_THAT(ChainRow().Faces(), IsEmpty());
}

TEST_F(GapleTable, ANewTableStateReplacesTilesAndPotAndLaysTheChainInItsOrder) {
    StartRound();
    // Puts a tile on the chain that the new state does not have, so a table that merely added to
    // the old one would fail.
    Draw(3, TileOf(4, 4));
    // The chain's entries begin with 1, 2 and 0 and must be laid by that number: face 6 first,
    // then face 1. The one with -1 is a pass by seat 3, which goes to its fold with the face
    // hidden.
    Tell(protocol::Build<wire::State>("version"_f = 1500, "own id"_f = 1, "members"_f = "",
                                      "chain"_f = "1#5~2.1`0@|2#3~6.-1`0@|0#3~1.6`0@|", "pot"_f = 500.0,
                                      "computer"_f = true, "seat"_f = 3, "id"_f = 3, "conId"_f = "AI3",
                                      "name"_f = "Budi", "stack"_f = 900.0, "avatar"_f = 1, "VIP"_f = 0,
                                      "level"_f = 1, "tiles"_f = "-1~-1~"));
    EXPECT_THAT(ChainRow().Faces(), ElementsAre(6, 1));
    EXPECT_EQ(Corner(3).posCard->Count(), 2);
    EXPECT_EQ(Corner(3).posFold->Count(), 1);
    EXPECT_EQ(Game().seats->Seat(3).CurStat(), EnumStat::PASS) << "a pass laid again shows as it did";
    // Of 28 tiles, two lie in the chain, one in the fold and two in the hand, which leaves 23.
    EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), 23);
    EXPECT_EQ(Game().money->posTableChip->Text(), "$500");
    // Four players were seated before; the state names one, and the others must be gone.
    EXPECT_EQ(Game().GetPlayerIds(), QStringList{"AI3"});
}

TEST_F(GapleTable, APassHidesItsTileAndPaysTheSeatThatLaidLast) {
    // The same fee is shown with ten chips at a free table and with five at a VIP one.
    for (const auto& [status, chips] : {std::pair{EnumRoomStatus::Free, 10}, {EnumRoomStatus::VIP, 5}}) {
        StartRound(status);
        Turn(5);
        Pass(5, -1, 400, 8'600, 3, 9'400);
        // Waits a tenth of a second for each chip and a little over: 1.3 seconds for ten, 0.8 for
        // five. Later the chips would have moved on to the seat they pay.
        Advance(0.1 * chips + 0.3);
        EXPECT_TRUE(Sees("PLAYER 3 PASS -400"));
        EXPECT_EQ(Corner(5).posChip->Count(), chips);
        Advance(4);
        // The pass came with tile -1, so the table has no face to show and must lay the tile on
        // its back.
        EXPECT_EQ(Corner(5).posFold->TopCard()->sprite->GetSprite().Name(), "tiles/back");
        EXPECT_EQ(Seat(5).playerChips->Text() + Seat(3).playerChips->Text(), "$8,600$9,400");
        EXPECT_EQ(Corner(5).posChip->Count(), 0);
    }
}

// A passing seat stays in its light: a free pass leaves it there, a pass paid for puts it out once the chips
// have reached the seat that they pay, and one worth nothing puts it out at once.
TEST_F(GapleTable, APassLeavesTheSeatInItsLightUntilItsChipsHaveGone) {
    StartRound();
    Turn(5);
    // A free pass, built with neither fee nor payee.
    Tell(Message(wire::Passed.Type(), 5, "AI5", 5, -1, 0, 6), 0.5);
    EXPECT_TRUE(Game().seats->SpotLightOn(5));
    // Both passes name a payee; the fee alone decides whether the light waits for chips.
    for (const auto& [fee, litAfterAMoment] : {std::pair{400.0, true}, {0.0, false}}) {
        Turn(5);
        Pass(5, -1, fee, 8'600, 3, 9'400);
        EXPECT_EQ(Game().seats->SpotLightOn(5), litAfterAMoment) << fee;
        Advance(4);
        EXPECT_FALSE(Game().seats->SpotLightOn(5)) << fee;
    }
}

// Once the deck is back with the dealer, the tiles come to it a row a frame and are stacked one by one.
TEST_F(GapleTable, TilesAreGatheredRowByRowAndStackedOneByOne) {
    StartRound();
    Draw(3, TileOf(2, 3));
    Tell(protocol::Build<wire::Gathered>(), 0.5);
    Frames(3);
    const PosCard& deck = *Game().tiles->deck->posShuffleCenter;
    // Checked in mid-gathering: at least two tiles must still be missing from the deck. A table
    // that moved them all at once would already be full.
    EXPECT_LT(deck.Count(), rules::tileCount - 1);
    Advance(0.5);
    EXPECT_EQ(deck.Count(), rules::tileCount);
}

TEST_F(GapleTable, TheCountToTheNextRoundLeavesTheSeatsTheirStatus) {
    StartRound();
    Turn(5);
    Tell(Message(wire::Passed.Type(), 5, "AI5", 5, -1, 0, 6), 0.5);
    // Gathering starts the count to the next round, and the pass shown at seat 5 must outlast it.
    Tell(protocol::Build<wire::Gathered>(), 0.5);
    EXPECT_EQ(Game().seats->Seat(5).CurStat(), EnumStat::PASS);
}

TEST_F(GapleTable, SeatsAreNamedByTheirLabelsOnPlatesAndSignAndByNumberInTheAnnouncement) {
    StartRound();
    // The seats are 1, 3, 5 and 7 and their labels 1 to 4, so seat 3 carries label 2. The
    // announcement further down uses the seat's number, 3.
    EXPECT_EQ(Seat(3).Username(), "2 Budi");
    Tell(protocol::Build<wire::Stop>("dead end"_f = false, "seats"_f = "1~3~", "finisher"_f = 3, ""), 1.5);
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Alert042", 2)));
    Tell(protocol::Build<wire::PotWon>("seat"_f = 3, "conId"_f = "AI3", "stack"_f = 12'920.0,
                                       "amount"_f = 3'920.0));
    EXPECT_TRUE(Sees("Player 3 win"));
}

TEST_F(GapleTable, HiddenLeftOversOpenWithTheirPipsAndTiedWinnersEndOnTheRoomsFigures) {
    StartRound();
    // At the stop the left-over tiles are known only by their number, so they come as -1; Open
    // brings the faces later.
    Tell(protocol::Build<wire::Stop>("dead end"_f = true, "seats"_f = "3~5~", "finisher"_f = 0, "",
                                     "seat"_f = 3, "tile"_f = -1, "seat"_f = 3, "tile"_f = -1),
         5);
    Tell(protocol::Build<wire::Open>("seat"_f = 3, "tile"_f = TileOf(6, 6), "seat"_f = 3,
                                     "tile"_f = TileOf(1, 2), "seat"_f = 5, "tile"_f = -1),
         2);
    EXPECT_THAT(Corner(3).posOpen->Faces(), ElementsAre(TileOf(6, 6), TileOf(1, 2)));
    // 6-6 and 1-2 make 12 + 3 = 15 pips. The tile of seat 5 comes with no face and must not be
    // opened.
    EXPECT_TRUE(Corner(5).posOpen->Empty() && Sees("15"));

    // Fifteen pips at 20 cost seat 3 300, taking 9,000 to 8,700; the two winners share it, 150
    // each, and reach 9,150.
    Tell(protocol::Build<wire::StakesPaid>(
             "stake for a pip"_f = 20.0, "winner"_f = true, "seat"_f = 5, "conId"_f = "AI5", "pips"_f = 0,
             "pips behind"_f = 0, "amount"_f = 150.0, "stack before"_f = 9'000.0, "stack after"_f = 9'150.0,
             "winner"_f = true, "seat"_f = 7, "conId"_f = "AI7", "pips"_f = 0, "pips behind"_f = 0,
             "amount"_f = 150.0, "stack before"_f = 9'000.0, "stack after"_f = 9'150.0, "winner"_f = false,
             "seat"_f = 3, "conId"_f = "AI3", "pips"_f = 15, "pips behind"_f = 15, "amount"_f = 300.0,
             "stack before"_f = 9'000.0, "stack after"_f = 8'700.0),
         6);
    EXPECT_TRUE(Sees("15X20"));
    EXPECT_EQ(Seat(3).playerChips->Text() + Seat(5).playerChips->Text() + Seat(7).playerChips->Text(),
              "$8,700$9,150$9,150");
    // A plate still in use here would be one that never went back to the pool.
    EXPECT_THAT(WinPooler::Get().Used(), IsEmpty());
}

TEST_F(GapleTable, TiedWinnersAreNamedInTurnAndEachCountsAndShowsOnlyItsOwnPartOfEachPayment) {
    StartRound();
    // Two winners in one message must not be announced over each other: a second in, one is named
    // and the other is not.
    Tell(protocol::Build<wire::PotWon>("seat"_f = 5, "conId"_f = "AI5", "stack"_f = 9'000.0,
                                       "amount"_f = 1'000.0, "seat"_f = 7, "conId"_f = "AI7",
                                       "stack"_f = 9'000.0, "amount"_f = 1'000.0),
         1);
    EXPECT_TRUE(Sees("Player 7 win"));
    EXPECT_FALSE(Sees("Player 5 win"));
    // Lets the pot's announcements and plates finish, so that those counted below belong to the
    // stakes.
    Advance(8);

    // Two losers pay 300 and 100; each winner is owed 200 in all, 150 of it from the first.
    Tell(protocol::Build<wire::StakesPaid>(
        "stake for a pip"_f = 20.0, "winner"_f = true, "seat"_f = 5, "conId"_f = "AI5", "pips"_f = 0,
        "pips behind"_f = 0, "amount"_f = 200.0, "stack before"_f = 9'000.0, "stack after"_f = 9'200.0,
        "winner"_f = true, "seat"_f = 7, "conId"_f = "AI7", "pips"_f = 0, "pips behind"_f = 0,
        "amount"_f = 200.0, "stack before"_f = 9'000.0, "stack after"_f = 9'200.0, "winner"_f = false,
        "seat"_f = 3, "conId"_f = "AI3", "pips"_f = 15, "pips behind"_f = 15, "amount"_f = 300.0,
        "stack before"_f = 9'000.0, "stack after"_f = 8'700.0, "winner"_f = false, "seat"_f = 1,
        "conId"_f = "AI1", "pips"_f = 5, "pips behind"_f = 5, "amount"_f = 100.0, "stack before"_f = 9'000.0,
        "stack after"_f = 8'900.0));
    // Each part's plate is read on its own: the next one over a seat takes the lane of one that leaves.
    std::set<QString> counted;
    // Set once a plate shows 150, the part of the first payment that falls to one winner. A plate
    // with the whole 300 would not set it.
    bool partShown = false;
    int stacked = 0;
    // Ten seconds at 60 frames a second. Overlap is looked for in every frame, since plates may
    // touch briefly; the texts are read every twelfth.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        Frames(1);
        if (frame % 12 == 0) {
            // The set keeps every different text once, so a stack that passed through a wrong sum,
            // such as 9,300, would leave an extra entry.
            counted.insert(Seat(5).playerChips->Text());
            counted.insert(Seat(7).playerChips->Text());
            partShown = partShown || Sees("$150");
        }
        std::vector<QRectF> plates;
        // Plates in use but not visible are left out, as they cannot cover anything.
        for (WinPanel* plate : WinPooler::Get().Used())
            if (const QQuickItem& item = dynamic_cast<engine::Canvas&>(plate->node).Item(); item.isVisible())
                plates.push_back(item.mapRectToScene(item.boundingRect()));
        // Each pair is compared once, and one overlap in any frame is enough to fail the test.
        for (std::size_t one = 0; one < plates.size(); ++one)
            for (std::size_t other = one + 1; other < plates.size(); ++other)
                stacked += plates[one].intersects(plates[other]);
    }
    // Each stack goes from 9,000 to 9,150 with half of the 300, then to 9,200 with half of the
    // 100.
    EXPECT_THAT(counted, ElementsAre("$9,000", "$9,150", "$9,200"));
    EXPECT_TRUE(partShown);
    EXPECT_EQ(stacked, 0);
}

TEST_F(GapleTable, StakePartsAddUpToEachWinnersAmountInWholeChips) {
    // Fills in the role, seat and amount, and leaves the rest empty or zero.
    const auto line = [](bool winner, int sit, double value) {
        return GapleStakeData{winner, sit, {}, 0, 0, value, 0, 0};
    };
    const gaple::Stakes stakes{
        20, {line(true, 1, 167), line(true, 3, 166)}, {line(false, 5, 100), line(false, 7, 233)}};
    const std::vector<std::vector<double>> parts = gaple::StakeParts(stakes);
    // One row for each loser, one column for each winner. The 100 splits by 167 to 166 into 50.15
    // and 49.85, both 50 in whole chips. The 233 then covers what is still owed, 167 - 50 = 117
    // and 166 - 50 = 116, so rows and columns both add up.
    EXPECT_THAT(parts, ElementsAre(ElementsAre(50, 50), ElementsAre(117, 116)));
    // A single winner takes the loser's whole payment.
    EXPECT_THAT(gaple::StakeParts({20, {line(true, 1, 300)}, {line(false, 5, 300)}}),
                ElementsAre(ElementsAre(300)));
}

TEST_F(GapleTable, StandingUpIsSentUnderAnyBarAndOffersTheWayBackWithNoAnswer) {
    StartRound();
    // This bar asks for nine seconds, so it is still due to be up when the player stands.
    LoadingBar::Get().Show("Busy", {}, {}, 9);
    Advance(1);
    TapId("buttonStand");
    Settle();
    EXPECT_TRUE(SeesText("Confirm023"));
    TapText("OK");
    Settle();
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::Stand>()));
    // No answer to Stand is delivered here. The way back must appear by itself, or the tap below
    // finds nothing.
    Advance(5);
    TapText(SingletonLanguange::Get("Generic027"));
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<wire::KeepPlaying>()));
}

// The room's answer to the way back closes the bar to sit again, whether it tells the seat or nothing.
TEST_F(GapleTable, TheRoomsPlayClosesTheStandBarWithOrWithoutAValue) {
    StartRound();
    for (const Message& play :
         {protocol::Build<wire::Playing>(), protocol::Build<wire::Playing>("seated"_f = true)}) {
        // Names the message by its number of values, so a failure tells which of the two it was.
        SCOPED_TRACE(play.Count());
        // Opens the bar anew for each message, since the one before has closed it.
        Tell(protocol::Build<wire::Standing>(), 0.5);
        ASSERT_TRUE(SeesText("Generic027"));
        Tell(play, 1);
        EXPECT_FALSE(SeesText("Generic027"));
    }
}

// While the room plays a standing player's tiles out, the bar to sit again hides neither that hand nor, at
// the round's end, any seat's opened tiles, name or stack.
TEST_F(GapleTable, TheStandBarLeavesTheHandPlayingOnAndEveryOpenedRowInSight) {
    StartRound();
    TapId("buttonStand");
    Settle();
    TapText("OK");
    Settle();
    Advance(5);
    // The bar is found through its text, whose parent item is taken as the area it covers.
    QQuickItem* bar = nullptr;
    for (QQuickItem* item : VisibleItems())
        if (item->property("text").toString() == SingletonLanguange::Get("Generic027"))
            bar = item->parentItem();
    ASSERT_TRUE(bar);
    const QRectF barRect = bar->mapRectToScene(bar->boundingRect());
    // Counts the tiles whose rectangle meets the bar's, both in scene coordinates, as row and bar
    // have different parents.
    const auto covered = [&](const PosCard& row) {
        int hidden = 0;
        for (const Card* card : row.CardList) {
            const QQuickItem& item = dynamic_cast<const engine::SpriteNode&>(card->node).Item();
            hidden += barRect.intersects(item.mapRectToScene(item.boundingRect())) ? 1 : 0;
        }
        return hidden;
    };
    Turn(1, true);
    // An empty row would count as uncovered too, so the hand must first be shown to be there.
    ASSERT_EQ(TurnRow().Count(), 3);
    EXPECT_EQ(covered(TurnRow()), 0);

    // Six tiles a seat, each seat's its own.
    Message stop =
        protocol::Begin<wire::Stop>("dead end"_f = true, "seats"_f = "1~3~5~7~", "finisher"_f = 0, "");
    Message open = protocol::Begin<wire::Open>();
    // Runs from 0 to 23 over four seats of six tiles, so no face comes twice and none goes past
    // the set's 28.
    int face = 0;
    for (const int sit : gaple::sitAvailable)
        for (int tile = 0; tile < 6; ++tile) {
            protocol::AddRecord<wire::Stop>(stop, "seat"_f = sit, "tile"_f = -1);
            protocol::AddRecord<wire::Open>(open, "seat"_f = sit, "tile"_f = face++);
        }
    // The stop lays the tiles out hidden and Open then turns them, so the two must come in this
    // order.
    Tell(stop, 5);
    Tell(open, 2);
    for (const int sit : gaple::sitAvailable) {
        ASSERT_EQ(Corner(sit).posOpen->Count(), 6) << sit;
        EXPECT_EQ(covered(*Corner(sit).posOpen), 0) << sit;
    }
    // Stacks are known by their dollar sign and seat names by the player's name; other words on
    // the table may lie under the bar.
    for (const auto& [text, words] : support::ShownWords(*this)) {
        if (text.startsWith('$') || text.contains("Budi")) {
            EXPECT_FALSE(barRect.intersects(words)) << text.toStdString();
        }
    }
}

TEST_F(GapleTable, ASuspendedAppStandsUpButAnUnfocusedOneDoesNot) {
    StartRound();
    // The signals are raised by hand. Losing focus must send nothing, while being suspended gives
    // up the seat.
    qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_THAT(Sent(), IsEmpty());
    qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::Stand>()));
}

TEST_F(GapleTable, AnAchievementOfNoSeatDoesNotKeepSounding) {
    StartRound();
    // The first record names seat 2, which this table does not have, the second a real one. After
    // 16 seconds the sound must have been played once, for seat 3.
    Tell(protocol::Build<common::Achievements>(
             "seat"_f = 2, "id"_f = 9, "conId"_f = "x", "achievement"_f = "01", "title"_f = "Nowhere",
             "total experience"_f = 5.0, "seat"_f = 3, "id"_f = 3, "conId"_f = "AI3", "achievement"_f = "01",
             "title"_f = "First", "total experience"_f = 5.0),
         16);
    EXPECT_EQ(std::ranges::count(sound.played, "award"), 1);
}

TEST_F(GapleTable, TheLeaveMenuOffersStandingUpOnTheLastSeatToo) {
    // The own seat must be set before the table opens.
    ownSit = 7;
    Open();
    Join(7);
    Game().OnHomeClicked();
    Settle();
    EXPECT_TRUE(FindId("btnStand"));
}

TEST_F(GapleTable, ARebuyAndAKickMoveTheBalanceAndASeatedPlayerCannotBuyASecondSeat) {
    ownSit = 7;
    Open();
    // A stack of 400 leaves the player seated but short, ready for the rebuy below.
    Join(7, 400);
    Tap(Seat(1));
    Advance(4);
    EXPECT_FALSE(FindId("buttonBuy"));
    Tell(protocol::Build<wire::RebuyOffer>(), 0.5);
    EXPECT_TRUE(FindId("btnBuyMin"));
    Tell(protocol::Build<wire::Rebought>("seat"_f = 7, "conId"_f = "gp1", "name"_f = "Sari",
                                         "amount"_f = 10'000.0, "stack before"_f = 400.0,
                                         "stack after"_f = 10'400.0, "balance"_f = 989'600.0),
         4.5);
    // The room's figures agree: 400 + 10,000 = 10,400 at the seat, and with the balance of 989,600
    // that makes 1,000,000.
    EXPECT_EQ(TextOf("chipValue") + Seat(7).playerChips->Text(), "989,600$10,400");
    // The seat is right but the connection id is another's, so the player must stay where they
    // are.
    Tell(protocol::Build<wire::Left>("seat"_f = 7, "conId"_f = "AI9", "stack"_f = 1.0, "balance"_f = 0.0));
    EXPECT_TRUE(Seat(7).HasPlayer());
    // The kick carries no balance, so the table adds the stack back itself: 989,600 + 10,400 =
    // 1,000,000.
    Tell(protocol::Build<wire::Kicked>("seat"_f = 7, "conId"_f = "gp1", "stack"_f = 10'400.0), 4.5);
    EXPECT_EQ(TextOf("chipValue"), "1,000,000");
    EXPECT_FALSE(Seat(7).HasPlayer() || FindId("buttonStand"));
}
