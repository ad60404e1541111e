// The seven-seat table view, driven through its drawing operations as its harness drives it.

#include "devtools/scripts/HoldemViewDeal.h"
#include "devtools/tableview/GameController.h"
#include "support/UiTest.h"

using devtools::HoldemViewDeal;
using devtools::tableview::GameController;
using games::EnumStat;
using games::SeatRing;

namespace {

// The GameController's drawing operations are called directly, and the seats, tiles, chips and
// badges they leave behind are read back. The game type has to be set before the scene loads,
// because the deck is built for it: 32 pieces by default, 28 at QiuQiu. Deals and resets run as
// routines that the view counts in DealInProgress, so tests start one, then wait in Idle for the
// count to return to 0 before the next. Who is signed in, and at which seat, comes from the
// globals in backend::PIO and app::User.
struct TableView : UiTest {
    explicit TableView(app::EnumGameType game = app::EnumGameType::Texas) {
        backend::PIO::LastGameType = game;
        engine::SceneManager().Register<GameController>("SceneHoldem");
        engine::SceneManager().Load("SceneHoldem");
        Frames(2);
    }

    static GameController& View() { return *GameController::Instance; }
    static void SeatAll() {
        for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit)
            View().seats->Seat(sit).AddPlayer(HoldemViewDeal::VipPlayer(sit));
    }
    static int AngleOf(int sit) { return View().seats->Place(sit).angle; }
    void Idle() {
        // Returns at once when nothing is counted, so it belongs after the call that starts a
        // deal, not before it.
        ASSERT_TRUE(AdvanceUntil([] { return View().DealInProgress() == 0; }, 20));
    }
    // Deals both rounds, with the own hand view closed between them, as the harness does.
    void DealBoth() {
        View().CardReset(true);
        Idle();
        View().Start(View().holdem->DrawCard0(deal.DealRound(0), true));
        Idle();
        View().Start(View().holdem->RestorePlayerTurnHoldem(4, {}));
        // The own hand takes about a second to close, and the second round is dealt only once that
        // is over.
        Advance(1.1);
        View().Start(View().holdem->DrawCard1(deal.DealRound(1), true));
        // Exactly 1: the round just started is the one thing counted.
        EXPECT_EQ(View().DealInProgress(), 1);
        Idle();
    }

    HoldemViewDeal deal;
};

// The game goes in through the base constructor because that constructor loads the scene; setting
// it in this body would come after the deck was built.
struct QiuQiuTableView : TableView {
    QiuQiuTableView() : TableView(app::EnumGameType::QiuQiu) {}
};

} // namespace

TEST_F(TableView, SeatsStandAtTheirAnglesAndTurnByTheStepTable) {
    for (int sit = 1; sit <= 7; ++sit)
        EXPECT_EQ(AngleOf(sit), backend::PIO::sitAngles.at(std::size_t(sit)));
    // A seat's step is its distance from the bottom in eighths of a circle: (180 - 45) / 45 = 3
    // and (180 - 315) / 45 = -3. The dealer's 0 and an angle where no seat stands, such as 30,
    // give no step.
    for (const auto& [angle, step] :
         {std::pair{45, 3}, {90, 2}, {135, 1}, {180, 0}, {225, -1}, {270, -2}, {315, -3}, {0, 0}, {30, 0}})
        EXPECT_EQ(devtools::tableview::RotationStep(angle), step) << angle;

    bool done = false;
    // The callback has to run inside the call, since no time passes before the check.
    View().ring->Turn(0, [&done] { done = true; });
    EXPECT_TRUE(done) << "no step, no wait";

    done = false;
    View().ring->Turn(1, [&done] { done = true; });
    Advance(0.3);
    EXPECT_TRUE(done);
    // Seat 7 stood at 315, and 45 more would put it at 0, where the dealer is, so it skips on to
    // 45.
    EXPECT_EQ(AngleOf(7), 45) << "past the dealer, never onto its place";
    EXPECT_EQ(AngleOf(3), 180);

    // Eight steps back are one full round of seven and one more, which returns seat 4 to the
    // bottom. At a quarter second a step that takes 2 seconds: still turning after 1, finished
    // after 2.5.
    View().ring->Turn(-8);
    Advance(1);
    EXPECT_TRUE(View().ring->IsTurning()) << "a quarter second a step";
    Advance(1.5);
    EXPECT_EQ(AngleOf(4), 180) << "seven steps come round again";
}

TEST_F(TableView, RotationBringsTheOwnSeatDownAndSeatFourBack) {
    SeatAll();
    View().EnableRotation();
    Advance(1);
    EXPECT_EQ(AngleOf(4), 180) << "not seated, not turned";

    // Seat 2 stands at 90, two steps from the bottom, so the turn lasts half a second: running at
    // 0.3, over at 0.6.
    backend::PIO::userSitNo = 2;
    View().EnableRotation();
    Advance(0.3);
    EXPECT_TRUE(View().ring->IsTurning()) << "two steps";
    Advance(0.3);
    EXPECT_FALSE(View().ring->IsTurning());
    EXPECT_EQ(AngleOf(2), 180);
    View().DisableRotation();
    Advance(1);
    EXPECT_EQ(AngleOf(4), 180);
    EXPECT_EQ(AngleOf(7), 315);
}

TEST_F(TableView, BadgesAndSeatsChangeOnlyWhereThereIsAPlayer) {
    View().seats->Seat(2).AddPlayer(HoldemViewDeal::VipPlayer(2));
    View().seats->Seat(5).AddPlayer(HoldemViewDeal::PlainPlayer());
    // All passes over empty seats, which is why seat 3 keeps NONE.
    View().SetStat(SeatRing::All, EnumStat::WIN);
    EXPECT_EQ(View().seats->Seat(2).CurStat(), EnumStat::WIN);
    EXPECT_EQ(View().seats->Seat(3).CurStat(), EnumStat::NONE);
    EXPECT_EQ(View().GetPlayerIds(), QStringList{"gpconId"}) << "an empty connect id is left out";
    View().seats->RemovePlayer(SeatRing::All);
    EXPECT_FALSE(View().seats->Seat(2).HasPlayer());
    EXPECT_FALSE(View().seats->Seat(5).HasPlayer());
}

TEST_F(TableView, TheRuleInForceShowsOnTheLogoAndTheNextFollowsOnlyWhenAsked) {
    using app::EnumBetRule;
    // The last argument says whether the next rule is set along with the current one. With false
    // it stays NoRule; the following call passes true and both become AllInOnly.
    View().SetCurrentRule(true, EnumBetRule::AllInFold, false);
    EXPECT_EQ(View().CurrentRule(), EnumBetRule::AllInFold);
    EXPECT_EQ(View().NextRule(), EnumBetRule::NoRule);
    ASSERT_TRUE(FindId("action0"));
    EXPECT_FALSE(FindId("action0")->property("allowed").toBool());
    EXPECT_TRUE(FindId("action3")->property("allowed").toBool());

    View().SetCurrentRule(true, EnumBetRule::AllInOnly, true);
    EXPECT_EQ(View().NextRule(), EnumBetRule::AllInOnly);
    EXPECT_FALSE(FindId("action3")->property("allowed").toBool());
    // The first argument takes the rule off the logo, yet the next rule is still updated, because
    // the last one is true.
    View().SetCurrentRule(false, EnumBetRule::NoRule, true);
    EXPECT_FALSE(FindId("action0")) << "the logo shows no rule";
    EXPECT_EQ(View().NextRule(), EnumBetRule::NoRule);
}

TEST_F(TableView, TheOwnHandDimsOnlyWhileThePlayerPlaysAtThatSeat) {
    DealBoth();
    // Taken after both rounds, when the hand is complete, so the same tile stays on top through
    // all the fades.
    const table::Card& tile = *View().tiles->posTurn->TopCard();
    // False dims and true brightens; 0.3 seconds is enough for the tile to return to full
    // brightness before it is read.
    const auto fade = [this](int sit, bool alpha) {
        View().FadeInOutPlayerCard(sit, alpha);
        Advance(0.3);
    };
    fade(4, false);
    EXPECT_EQ(tile.node.Alpha(), 1) << "no one signed in";

    // A signed-in user, the user's own seat and the turn flag are all in place from here on, so
    // the call for seat 3 differs from the one that dims in its seat alone.
    app::User::Create(app::EnumLoginType::gp, "1", "Sari");
    backend::PIO::userSitNo = 4;
    backend::PIO::userHasTurn = true;
    fade(3, false);
    EXPECT_EQ(tile.node.Alpha(), 1) << "another seat";
    fade(4, false);
    EXPECT_LT(tile.node.Alpha(), 1);
    fade(4, true);
    EXPECT_EQ(tile.node.Alpha(), 1);
}

TEST_F(TableView, ADeckHasThirtyTwoPiecesAwayFromQiuQiu) {
    EXPECT_EQ(View().tiles->deck->CardList.size(), 32u);
    EXPECT_EQ(View().tiles->deck->CardList.back()->node.Name(), "card31");
}

TEST_F(QiuQiuTableView, ADeckHasTwentyEightTilesAtQiuQiu) {
    EXPECT_EQ(View().tiles->deck->CardList.size(), 28u);
    EXPECT_EQ(View().tiles->deck->CardList.front()->node.Name(), "card00");
}

// The view's showdown pauses longer after each hand than the tables' own.
TEST_F(QiuQiuTableView, EachOpenedHandIsGivenItsPauseBeforeTheNext) {
    // Seat 2 begins between 0.75 and 0.85 seconds. At the second look two of its four tiles lie
    // open, so a hand does not open all at once.
    View().tiles->Open({{.sit = 1, .cards = {0, 1, 2, 3}}, {.sit = 2, .cards = {4, 5, 6, 7}}});
    Advance(0.75);
    EXPECT_EQ(View().ring->At(1).posOpen->Count(), 4);
    EXPECT_TRUE(View().ring->At(2).posOpen->Empty());
    Advance(0.1);
    EXPECT_EQ(View().ring->At(2).posOpen->Count(), 2);
}

TEST_F(TableView, TheDealCounterRisesForEachDealAndFallsWhenItEndsOrIsStopped) {
    View().CardReset(true);
    // The count rises within the call itself, before a frame passes, so a caller can test it
    // straight away.
    EXPECT_EQ(View().DealInProgress(), 1);
    Idle();
    EXPECT_EQ(View().tiles->deck->posShuffleCenter->Count(), 32);

    View().Start(View().holdem->DrawCard0(deal.DealRound(0), true));
    EXPECT_EQ(View().DealInProgress(), 1);
    Idle();
    EXPECT_EQ(View().tiles->posTurn->Count(), 3) << "the own tile and copies of the table's two";
    EXPECT_EQ(View().holdem->posTableCard->Count(), 2);

    // A fold while tiles go out changes nothing.
    View().Start(View().holdem->DrawCard0({{.faceIdx = 3, .sit = 1}}, false));
    // Seat 2 keeps the one tile it was dealt and its fold pile stays empty: a fold that starts
    // during a deal is dropped, not put off until the deal ends.
    View().Start(View().holdem->FoldCoroutineHoldem(2));
    Idle();
    EXPECT_TRUE(View().ring->At(2).posFold->Empty());
    EXPECT_EQ(View().ring->At(2).posCard->Count(), 1);

    // A routine that its owner stops counts no more.
    View().Start(View().holdem->DrawCard1(deal.DealRound(1), true));
    Advance(0.5);
    EXPECT_EQ(View().DealInProgress(), 1);
    // The count must drop with the stopped routine, without waiting for a frame. If only a deal
    // that ran to its end lowered it, a stopped one would block later deals for good.
    View().StopAllRoutines();
    EXPECT_EQ(View().DealInProgress(), 0);
}

// The table's row goes first and the own hand last, each through the pick pile, and the deck is whole again
// before the next deal may start.
TEST_F(TableView, AResetGathersTheTilesRowByRow) {
    DealBoth();
    ASSERT_FALSE(View().tiles->posTurn->Empty());
    View().CardReset(false);
    EXPECT_EQ(View().DealInProgress(), 1);
    // The table's row is gone as soon as the call returns, while the own hand is still lying
    // there; half a second later that has left too.
    EXPECT_TRUE(View().holdem->posTableCard->Empty());
    EXPECT_FALSE(View().tiles->posTurn->Empty());
    Advance(0.5);
    EXPECT_TRUE(View().tiles->posTurn->Empty());
    EXPECT_EQ(View().tiles->deck->posShuffleCenter->Count(), 0) << "all on the pick pile";
    Idle();
    // The count reaches 0 only with all 32 pieces back on the shuffle pile, so a deal that waits
    // for it finds a full deck.
    EXPECT_EQ(View().tiles->deck->posShuffleCenter->Count(), 32);
}

TEST_F(TableView, TheSecondDealArrangesTheOwnHandAndTheShowdownOpensEveryHand) {
    DealBoth();
    const table::PosCard& hand = *View().tiles->posTurn;
    ASSERT_EQ(hand.Count(), 6);
    EXPECT_FALSE(View().holdem->comboDatas.empty());
    std::vector<int> faces = hand.Faces();
    std::vector<int> expected = deal.Hand(4);
    // The second round rearranges the own hand, so both lists are sorted and compared for their
    // faces, not their order.
    std::ranges::sort(faces);
    std::ranges::sort(expected);
    EXPECT_EQ(faces, expected) << "the own two and the table's four";

    bool opened = false;
    // The showdown starts from the closing's callback, so hands open only after the own hand is
    // down. The flag is captured by reference, and the wait below keeps it in scope until the last
    // hand has opened.
    View().Start(View().holdem->RestorePlayerTurnHoldem(4, [this, &opened] {
        View().Start(View().holdem->OpenCoroutineHoldem(deal.OpenedHands(), [&opened] { opened = true; }));
    }));
    ASSERT_TRUE(AdvanceUntil([&opened] { return opened; }, 20));
    for (int sit = 1; sit <= 7; ++sit)
        EXPECT_EQ(View().ring->At(sit).posOpen->Faces(), deal.OpenedHands().at(std::size_t(sit - 1)).cards)
            << "seat " << sit;
    EXPECT_TRUE(View().holdem->posTableCard->Empty());
}

TEST_F(TableView, AResetLandsTheChipsInFlightBeforeItClearsTheTable) {
    SeatAll();
    for (int sit = 1; sit <= 7; ++sit)
        View().DrawChip(sit, 100, 4900, 3);
    View().DrawBlind({{.sitNo = 2, .inHand = 4850, .endValue = 50}}, 2);
    // Short enough that the chips are still in the air when the reset comes.
    Advance(0.1);
    View().chips->ChipReset();
    // Long enough for a flight that the reset had missed to arrive and put chips or a value back
    // on a cleared seat.
    Advance(2);
    for (int sit = 1; sit <= 7; ++sit) {
        EXPECT_EQ(View().ring->At(sit).posChip->Count(), 0) << "seat " << sit;
        EXPECT_EQ(View().ring->At(sit).posChip->CurrentValue(), 0);
    }
}

TEST_F(TableView, ASplitPotPaysFromItsShares) {
    SeatAll();
    for (int sit = 1; sit <= 7; ++sit)
        View().DrawChip(sit, 100, 4900, 3);
    Advance(1);
    View().RoundChip(0, 700);
    Advance(1);
    EXPECT_EQ(View().chips->posTables.at(0)->CurrentValue(), 700);
    // The shares are taken as given and need not add up to the pot: 6000 is laid out although 700
    // was gathered. Each share is drawn with five chips.
    View().RoundSplit(0, {1000, 2000, 3000}, 5);
    Advance(2);
    EXPECT_EQ(View().chips->posTables.at(0)->Count(), 0);
    for (int share = 0; share < 3; ++share)
        EXPECT_EQ(View().chips->posSplits.at(std::size_t(share))->Count(), 5);
    // Share 1, the stack of 2000, goes to seat 6; the index counts from zero.
    View().Win(0, 1, 6, 2000, 7000, EnumStat::WIN, 10);
    Advance(3);
    EXPECT_EQ(View().chips->posSplits.at(1)->Count(), 0);
    EXPECT_EQ(View().seats->Seat(6).CurStat(), EnumStat::WIN);
}

// The bets gathered into a pot lie within a tenth of its centre, across and up and down; with no bets to
// gather the pot stays bare, whatever value the gathering names.
TEST_F(TableView, TheGatheredBetsLieCloseAroundThePotAndNoBetsGatherNothing) {
    SeatAll();
    // Names a value of 350 with no bet on the table, and the pot must not make up chips for it.
    View().RoundChip(0, 350);
    Advance(1);
    EXPECT_EQ(View().chips->posTables.at(0)->Count(), 0);

    for (int sit = 1; sit <= 7; ++sit)
        View().DrawChip(sit, 100, 4900, 3);
    Advance(1);
    View().RoundChip(0, 700);
    Advance(2);
    const auto& pot = *View().chips->posTables.at(0);
    // With only a few chips the checks on their spread would say little.
    ASSERT_GT(pot.Count(), 5);
    bool offTheLine = false;
    for (int index = 0; index < pot.Count(); ++index) {
        const engine::Vec3 offset = pot.ChipFromTop(index)->node.Position() - pot.Position();
        EXPECT_LE(std::abs(offset.x()), 0.1 + 1e-4) << "chip " << index;
        EXPECT_LE(std::abs(offset.y()), 0.1 + 1e-4) << "chip " << index;
        // One chip above or below the centre is enough. Without this, a pot laid out in a straight
        // row would pass the two limits above.
        offTheLine = offTheLine || std::abs(offset.y()) > 1e-4;
    }
    EXPECT_TRUE(offTheLine);
}

TEST_F(TableView, TimersLightTheirSeatsAndReportEachEnd) {
    for (const int sit : {1, 4, 6})
        View().seats->Seat(sit).AddPlayer(HoldemViewDeal::VipPlayer(sit));
    int stopped = 0;
    View().StartTimer(SeatRing::All, 10'000, [&stopped] { ++stopped; });
    Advance(1);
    EXPECT_TRUE(View().seats->Seat(4).InTimer());
    EXPECT_FALSE(View().seats->Seat(3).InTimer()) << "an empty seat keeps no time";
    View().StopTimer(SeatRing::All);
    // Three seats were running, so the callback runs three times: once per timer, not once per
    // call, and not for the four empty seats.
    EXPECT_EQ(stopped, 3);
}

// A notice whose seat is not one of the seven counts as shown, so the waves end.
TEST_F(TableView, NoticesForNoSeatCountAsShown) {
    View().seats->Seat(3).AddPlayer(HoldemViewDeal::VipPlayer(3));
    const auto notice = [](int sit) {
        return app::AchievementUnlocked{
            .sit = sit, .conid = "gpconId", .acvid = "01rank1", .acvTitle = "First"};
    };
    // None of the three has a seat to show at, so nothing is left waiting even before a frame has
    // passed.
    View().achievements->ShowUnlockedAchievements({notice(0), notice(8), notice(-1)});
    EXPECT_FALSE(View().achievements->IsShowing());

    // Seat 9 is passed over. The two for seat 3 cannot share the seat, so they follow each other
    // at about five seconds apiece: one is left after 5.1, none after 10.2.
    View().achievements->ShowUnlockedAchievements({notice(9), notice(3), notice(3)});
    EXPECT_TRUE(View().achievements->IsShowing());
    Advance(5.1);
    EXPECT_TRUE(View().achievements->IsShowing()) << "the second of seat 3 follows";
    Advance(5.1);
    EXPECT_FALSE(View().achievements->IsShowing());
}

TEST_F(TableView, ALayoutChangeShowsItsNoticeAndKeepsOutAnotherMeanwhile) {
    View().ChangeLayout(games::EnumLayout::classic);
    // Comes while the first change is under way and is dropped, not queued, so the layout stays
    // classic.
    View().ChangeLayout(games::EnumLayout::simple);
    Advance(0.5);
    EXPECT_TRUE(Sees("Changing layout"));
    EXPECT_EQ(View().CurrentLayout(), games::EnumLayout::classic);
    Advance(1);
    EXPECT_FALSE(Sees("Changing layout"));
    // Read once the change to classic is complete, so asking for classic again must leave the hand
    // exactly here.
    const engine::Vec3 hand = View().tiles->posTurn->node.Position();
    View().ChangeLayout(games::EnumLayout::classic);
    Advance(1.5);
    EXPECT_EQ(View().tiles->posTurn->node.Position(), hand) << "already so";
}

TEST_F(TableView, LaidTilesReadEachFaceThatATildeEnds) {
    const struct {
        QString text;
        // A face counts once its tilde is read, so the 15 in "3~15" is lost. Text that is no
        // number is skipped, and so is 28, though this deck has 32 pieces: 27 is the highest face
        // taken.
        std::vector<int> faces;
    } cases[] = {{"3~15~", {3, 15}}, {"3~15", {3}}, {"", {}}, {"x~27~28~", {27}}};
    for (const auto& [text, faces] : cases) {
        View().CardReset(false);
        // The reset counts as a deal, and its tiles must be back before the next text is laid; the
        // two Init calls need no wait.
        Idle();
        View().holdem->InitTableCards(text);
        EXPECT_EQ(View().holdem->posTableCard->Faces(), faces) << text.toStdString();
        View().holdem->InitPlayerCards(6, text);
        EXPECT_EQ(View().ring->At(6).posCard->Faces(), faces) << text.toStdString();
    }
}
