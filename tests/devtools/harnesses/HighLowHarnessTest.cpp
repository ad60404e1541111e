// The High-Low harness, played with the keys and taps that a developer would use.

#include "app/util/Util.h"
#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestHighLow.h"
#include "rules/HighLow.h"
#include "rules/Tiles.h"
#include "support/UiTest.h"

#include <cmath>
#include <numeric>

using devtools::TestHighLow;
using games::HighLowController;
using rules::EnumHighLowBet;
using rules::TileOf;

namespace {

constexpr int OwnSeat = TestHighLow::OwnSeat;

struct HighLowHarness : UiTest {
    HighLowHarness() {
        core::Random::Shared().Seed(24);
        engine::SceneManager().Register<HighLowController>("SceneHighLow");
        devtools::OpenHarness("highlow");
        Frames(2);
    }

    static TestHighLow& Harness() { return *HighLowController::Instance->node.Get<TestHighLow>(); }
    static HighLowController& Game() { return *HighLowController::Instance; }
    static table::Player& Seat(int sit) { return Game().seats->Seat(sit); }

    // Every chip of the game: in the seats' hands and in the pot.
    static double AllChips() {
        const auto& inHand = Harness().InHand;
        return std::accumulate(inHand.begin() + 1, inHand.end(), Harness().totalInGame);
    }
    [[nodiscard]] bool UntilOwnTurn() {
        return AdvanceUntil([] { return Harness().AwaitingTouch(); }, 300);
    }
    // A real tap on the option's badge on the panel, once it has come up there; it flies off and is chosen.
    void Choose(EnumHighLowBet option) {
        ASSERT_TRUE(AdvanceUntil(
            [option] { return Game().tableHighLow->Wheel().Item(int(option)).TouchEnabled(); }, 1));
        TapId("rect" + QString::number(int(option)));
        ASSERT_TRUE(AdvanceUntil([] { return !Harness().AwaitingTouch(); }, 1))
            << "the tap reached no option";
    }
    // Plays on until the own seat is asked with this first tile, and this second one next in the order. The
    // tiles are put there once the seat before has opened its pair; a shuffle in which they are gone, or a
    // new game in between, passes and tries again.
    void OwnTurnWith(int first, int second) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            ASSERT_TRUE(AdvanceUntil(
                [] {
                    return Harness().AwaitingTouch() ||
                           (Harness().curSitTurn == OwnSeat - 1 && Harness().tableCards.size() == 2);
                },
                300));
            if (!Harness().AwaitingTouch()) {
                std::vector<int>& cards = Harness().cards;
                const auto next = cards.begin() + Harness().lastIdx;
                if (std::find(next, cards.end(), first) != cards.end() &&
                    std::find(next, cards.end(), second) != cards.end()) {
                    std::iter_swap(next, std::find(next, cards.end(), first));
                    std::iter_swap(next + 1, std::find(next + 1, cards.end(), second));
                }
                ASSERT_TRUE(UntilOwnTurn());
            }
            if (Harness().tableCards.front() == first && Harness().cards[Harness().lastIdx] == second)
                return;
            Choose(EnumHighLowBet::betPass);
        }
        FAIL() << "the tiles never came to the own seat";
    }
};

} // namespace

TEST_F(HighLowHarness, SpaceAloneStartsAGameThatGoesOnForEverWithTheOwnSeatByTouch) {
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(Seat(7).Holds("id7"));
    PressKey(Qt::Key_Space);
    Advance(3.5);
    EXPECT_EQ(Harness().totalInGame, 7 * Harness().blind) << "one game, whose blinds are paid once";
    const double chips = AllChips();
    EXPECT_EQ(chips, 7 * Harness().buyMin);

    // The own seat picks its options in turn. The first game plays two rounds and the first turn of a third;
    // a later one goes on from the next seat, three rounds from its first.
    const std::vector options{EnumHighLowBet::betHigh, EnumHighLowBet::betLow, EnumHighLowBet::betPass,
                              EnumHighLowBet::betQiu, EnumHighLowBet::betZero};
    std::vector<int> rounds;
    for (int turn = 0; turn < 8; ++turn) {
        ASSERT_TRUE(UntilOwnTurn()) << "turn " << turn;
        EXPECT_NEAR(AllChips(), chips, 1e-6) << "no chip is made or lost, turn " << turn;
        rounds.push_back(Harness().roundPlayed);
        Choose(options[std::size_t(turn) % options.size()]);
        EXPECT_EQ(Harness().betdata.sitNo, OwnSeat);
    }
    EXPECT_EQ(rounds, (std::vector{1, 2, 0, 1, 2, 0, 1, 2}));

    // The table goes with its harness, and so does the game's routine.
    Game().node.Destroy();
    Advance(30);
}

TEST_F(HighLowHarness, TheOwnSeatIsPaidOrChargedAsItsPairDecides) {
    struct Case {
        int first, second;
        EnumHighLowBet option;
        double back; // Of the stake, to the seat; 0 is a loss, 2 a win.
    };
    using enum EnumHighLowBet;
    const std::vector<Case> cases{
        {TileOf(3, 6), TileOf(2, 2), betLow, 2},  // 3, plain.
        {TileOf(4, 5), TileOf(0, 0), betQiu, 2},  // 9, plain.
        {TileOf(3, 3), TileOf(6, 6), betHigh, 1}, // 8, but a twin pair: half back.
        {TileOf(1, 5), TileOf(2, 4), betLow, 1},  // 2, but a six pair.
        {TileOf(3, 6), TileOf(2, 2), betPass, 0}, // A pass always loses.
        {TileOf(0, 0), TileOf(1, 1), betZero, 0},
    };
    PressKey(Qt::Key_Space);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "option " << int(c.option) << " on " << c.first << "/" << c.second);
        OwnTurnWith(c.first, c.second);
        const double inHand = Harness().InHand[OwnSeat];
        const double pot = Harness().totalInGame;
        Choose(c.option);
        const double stake = Harness().betdata.finalBet;
        const double value =
            c.option == betPass ? Harness().blind : Harness().GetBetValues(pot)[int(c.option)];
        EXPECT_EQ(stake, std::min(value, inHand)) << "all in when the seat cannot cover the value";

        Advance(7.5);
        ASSERT_EQ(Harness().tableCards.back(), c.second);
        // An insured loss costs half the stake, rounded to even.
        const double back = c.back == 1 ? stake - std::nearbyint(stake / 2) : c.back * stake;
        EXPECT_DOUBLE_EQ(Harness().InHand[OwnSeat], inHand - stake + back);
        EXPECT_DOUBLE_EQ(Harness().totalInGame, pot + stake - back);
        const QString shown = "$" + app::Util::FormatNumber(inHand - stake + back, 0);
        EXPECT_TRUE(AdvanceUntil([&] { return Seat(OwnSeat).playerChips->Text() == shown; }, 10))
            << "the seat shows " << Seat(OwnSeat).playerChips->Text() << ", not " << shown;
    }
}

TEST_F(HighLowHarness, AWinOfTheWholePotShowsTheSignAndTheNextGameTakesNewBlinds) {
    PressKey(Qt::Key_Space);
    OwnTurnWith(TileOf(1, 5), TileOf(2, 4));
    const double inHand = Harness().InHand[OwnSeat];
    const double pot = Harness().totalInGame;
    Choose(EnumHighLowBet::betSix);
    Advance(7.5);
    EXPECT_EQ(Harness().totalInGame, 0);
    EXPECT_DOUBLE_EQ(Harness().InHand[OwnSeat], inHand + pot);
    EXPECT_TRUE(Sees("EXTERMINATOR"));

    const auto& hands = Harness().InHand;
    const auto payers =
        std::count_if(hands.begin() + 1, hands.end(), [](double chips) { return chips >= Harness().blind; });
    ASSERT_TRUE(AdvanceUntil([] { return Harness().totalInGame > 0; }, 20));
    EXPECT_EQ(Harness().totalInGame, double(payers) * Harness().blind);
}

TEST_F(HighLowHarness, PlayerAndChipKeysSeatPlayersAndMoveTheirChips) {
    // Nobody has had a turn, and no seat is named: the keys that need one do nothing.
    PressKey(Qt::Key_S);
    PressKey(Qt::Key_4);
    Advance(1);

    PressKey(Qt::Key_P);
    EXPECT_TRUE(Seat(1).Holds("id1"));
    EXPECT_EQ(Seat(1).FName(), "Player1");
    PressKey(Qt::Key_G);
    EXPECT_TRUE(Game().seats->Place(8).guest->IsActive());
    PressKey(Qt::Key_G);
    EXPECT_FALSE(Game().seats->Place(8).guest->IsActive());

    PressKey(Qt::Key_2);
    EXPECT_EQ(Harness().totalInGame, 350'000);
    EXPECT_EQ(Harness().InHand[5], 4'950'000);
    Advance(6);
    EXPECT_EQ(Game().money->posTableChip->CurrentValue(), 350'000);

    PressKey(Qt::Key_3);
    const int sit = Harness().curSitTurn;
    ASSERT_TRUE(sit >= 1 && sit <= 7);
    EXPECT_EQ(Harness().InHand[sit], 4'900'000);
    Advance(2);
    PressKey(Qt::Key_4);
    EXPECT_EQ(Harness().InHand[sit], 4'925'000) << "half the blind comes back";
    Advance(4);

    PressKey(Qt::Key_6);
    EXPECT_EQ(Harness().totalInGame, 0);
    Advance(5);
    PressKey(Qt::Key_1);
    for (int seat = 1; seat <= 7; ++seat)
        EXPECT_EQ(Harness().InHand[seat], Harness().buyMin);

    PressKey(Qt::Key_P);
    EXPECT_FALSE(Seat(1).HasPlayer());
}

TEST_F(HighLowHarness, TileAndOptionKeysDrawOnTheTable) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_M);
    std::vector<int> order = Harness().cards;
    std::ranges::sort(order);
    EXPECT_EQ(order, [] {
        std::vector<int> all(rules::tileCount);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }());
    Advance(3);
    PressKey(Qt::Key_M);
    PressKey(Qt::Key_M);
    Advance(3);
    EXPECT_EQ(Harness().tableCards.size(), 2u);
    EXPECT_FALSE(Game().tiles->baseOpen->ResultText().isEmpty()) << "the pair's result shows";
    PressKey(Qt::Key_M);
    Advance(1);
    EXPECT_EQ(Harness().cardState, 0);

    // The option buttons of a seat drawn at random; a tap stakes for it.
    PressKey(Qt::Key_U);
    Advance(0.5);
    ASSERT_TRUE(FindId("rect1"));
    TapId("rect1");
    Advance(0.6);
    EXPECT_EQ(Harness().betdata.betSelected, int(EnumHighLowBet::betQiu));
    EXPECT_EQ(Harness().InHand[Harness().betdata.sitNo], Harness().buyMin - Harness().betdata.finalBet);
    PressKey(Qt::Key_U);
    Advance(0.5);
    EXPECT_TRUE(Game().tableHighLow->Wheel().ShownOptions().empty());

    PressKey(Qt::Key_T);
    Advance(0.5);
    if (Harness().AwaitingTouch() || !Game().tableHighLow->Wheel().Shown()) {
        // The draw named the same seat again, which shows nothing: the next press draws anew.
        PressKey(Qt::Key_T);
        Advance(0.5);
    }
    EXPECT_TRUE(Game().tableHighLow->Wheel().Shown());

    PressKey(Qt::Key_W);
    Advance(0.3);
    EXPECT_TRUE(Sees("EXTERMINATOR"));
    Advance(2);

    // Besides an emoji, E shows the event banner.
    PressKey(Qt::Key_E);
    EXPECT_TRUE(AdvanceUntil([this] { return Sees("DOUBLE XP"); }, 20));
}
