// The Tile Guess table against its room, and the round on its own.

#include "TileGuessRoom.h"
#include "TileGuessGame.h"
#include "TileGuessTable.h"
#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace tileguess;
using protocol::Fields;
using Action = tileguess::Round::Action;
using app::EnumLanguange, app::SingletonLanguange;

namespace {

// The first tile with that many pips, other than `other`.
int TileWith(int pips, int other = -1) {
    // Other than the lookup itself, this gives a way to get two different tiles of equal pips:
    // passing the first result as other skips it.
    for (int tile = 0; tile < rules::tileCount; ++tile)
        if (Round::Pips(tile) == pips && tile != other)
            return tile;
    throw std::logic_error("no such tile");
}

// These are looked up as the program starts, so a tile set without one of them stops it before a
// test can run.
const int TwoPips = TileWith(2), SixPips = TileWith(6), OtherSix = TileWith(6, SixPips),
          EightPips = TileWith(8);

TEST(TileGuessRound, ARightGuessDoublesTheStakeAndAWrongOneOrEqualPipsLoseIt) {
    struct Case {
        int first, second;
        Action guess;
        service::Chips stack;
    } const cases[] = {
        {TwoPips, SixPips, Action::Higher, 110},  {TwoPips, SixPips, Action::Lower, 90},
        {EightPips, SixPips, Action::Lower, 110}, {EightPips, SixPips, Action::Higher, 90},
        {SixPips, OtherSix, Action::Higher, 90},  {SixPips, OtherSix, Action::Lower, 90},
    };
    // Each case is a fresh round with one seat that stakes 10 out of 100, so a right guess ends at
    // 110 and a wrong one, or a tie, at 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        const service::Entrant entrants[] = {{.seat = 2, .stack = 100}};
        const int deck[] = {c.first, c.second};
        Round round(10, entrants, deck);
        EXPECT_EQ(round.Stack(2), 90);
        EXPECT_EQ(round.ViewOf(2).pips, Round::Pips(c.first));
        // Seat 3 is not in the round, and its refused guess must not use up the turn of seat 2.
        EXPECT_FALSE(round.Apply(3, c.guess));
        ASSERT_TRUE(round.Apply(2, c.guess));
        EXPECT_FALSE(round.Apply(2, c.guess));
        EXPECT_EQ(round.Stack(2), c.stack);
        EXPECT_EQ(round.SecondOf(2), c.second);
        // No chips appear or vanish: after a win this is 110 and -10, after a loss 90 and 10.
        EXPECT_EQ(round.Stack(2) + round.ChipsOffStacks(), 100);
        EXPECT_TRUE(round.ToAct().empty());
    }
}

TEST(TileGuessRound, ASeatThatLeavesBeforeItsGuessLosesItsStakeAndTheNextPlays) {
    // Seat 4 has less than the unit of 10, so it stakes its whole 5 and plays on with an empty
    // stack.
    const service::Entrant entrants[] = {{.seat = 1, .stack = 100}, {.seat = 4, .stack = 5}};
    const int deck[] = {TwoPips, SixPips, EightPips, TwoPips};
    Round round(10, entrants, deck);
    EXPECT_EQ(round.StakeOf(4), 5);
    EXPECT_EQ(round.ToAct(), std::vector{1});
    EXPECT_EQ(round.Leave(1), 90);
    EXPECT_EQ(round.ToAct(), std::vector{4});
    // The 10 that seat 1 forfeited to the house, plus the 5 that seat 4 still has at stake.
    EXPECT_EQ(round.ChipsOffStacks(), 15);
    ASSERT_TRUE(round.Apply(4, Action::Lower));
    EXPECT_EQ(round.WonBy(4), 10);
    // Going from 8 pips to 2 makes Lower right, so seat 4 holds 10 and the house keeps 10 - 5 = 5.
    // That is 15, the 105 brought in less the 90 that seat 1 took away.
    EXPECT_EQ(round.Stack(4) + round.ChipsOffStacks(), 100 + 5 - 90);
}

constexpr double Funds = 10'000'000;

// Plays the real table against the room. Guess is handed to PlayUntil as the step to take while
// waiting, so the player's own turns are answered during any wait that is given it; a wait without
// it leaves the player silent.
struct TileGuessAgainstRoom : TableRoomTest {
    TileGuessAgainstRoom() { EXPECT_TRUE(Registered()); }

    static tileguess::Table& Shown() { return *tileguess::Table::Instance; }

    void Enter() {
        SignInWith(Funds);
        EnterRoom(tileguess::Game);
    }

    // Guesses more for a tile of few pips, and fewer for one of many, with the pointer.
    void Guess() {
        // An open dialog is closed on every call, even when no guess is being asked for.
        if (PopupManager::IsShowing<PopupDialog>())
            PopupManager::EPopupDialog().Hide(false);
        if (!Shown().panel->IsAsking())
            return;
        // The front card is the seat's first tile, since the table lays that one before the
        // second.
        const int pips = Round::Pips(Shown().Tiles(PIO::userSitNo).CardList.front()->faceIdx);
        if (guesses == 0)
            Shot("tileguess-turn");
        TapId(pips < 6 ? "buttonHigher" : "buttonLower");
        // The count lets a test check that the player was asked exactly once a round.
        ++guesses;
    }

    // Until the round after the next has been dealt, checking the table against every guess shown, and
    // every seat against the service in between.
    void PlayRound() {
        ASSERT_TRUE(PlayUntil(wire::Deal, guess));
        // Seats guess in turn, so picks of other seats may come before the player's own. The loop
        // ends with the own pick; seats that play after it are covered only by the final
        // comparison of all seats.
        for (bool own = false; !own;) {
            ASSERT_TRUE(PlayUntil(wire::Picked, guess));
            // PlayUntil has just stopped at this pick, so it is the last message heard.
            const Fields picked(wire::Picked, heard.back());
            const int sit = picked.Int("seat");
            EXPECT_EQ(Shown().Tiles(sit).Faces().back(), picked.Int("tile"));
            EXPECT_EQ(Shown().Tiles(sit).Count(), 2);
            own = sit == PIO::userSitNo;
        }
        ASSERT_TRUE(PlayUntil(wire::Experience, guess));
        Advance(2);
        ExpectSeatsAgree();
    }

    // The state that a member who joins now is sent.
    Message ServiceState() {
        // A second member enters the room, which makes the room send it a full state through
        // SendState.
        const auto seat = Visit("Eve", Funds);
        return seat->Next(wire::State).Message();
    }

    std::function<void()> guess = [this] { Guess(); };
    int guesses = 0;
};

TEST_F(TileGuessAgainstRoom, APlayerSitsGuessesEveryRoundAndStandsWithTheRightBalance) {
    Enter();
    SitDown();
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        PlayRound();
        if (round == 0)
            Shot("tileguess-round");
    }
    // One guess for each of the three rounds: more would mean that a tap was counted twice, fewer
    // that a turn was missed.
    EXPECT_EQ(guesses, 3);

    TapId("buttonStand");
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo < 0; }, 30));
    Advance(3);
    // Three wins or losses of one equal stake cannot cancel out: the net is one or three stakes,
    // up or down.
    EXPECT_NE(service.Chips(me), Funds);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
    EXPECT_FALSE(FindId("buttonStand"));
    TapId("buttonHome");
    Settle();
    TapId("btnExit");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
}

TEST_F(TileGuessAgainstRoom, ASilentPlayerIsTakenToGuessMoreWhenTheTimeRunsOut) {
    Enter();
    SitDown();
    // No guess step is passed here or below, so the buttons stay untouched and the player's time
    // runs out.
    ASSERT_TRUE(PlayUntil(wire::Turn));
    // The first turn may belong to another seat, so the wait has to cover more than one turn of 8
    // seconds.
    ASSERT_TRUE(AdvanceUntil(
        [this] {
            return AnyHeard(wire::Picked, [](const Fields& m) { return m.Int("seat") == PIO::userSitNo; });
        },
        60));
    // The room falls back on the round's DefaultAction, which is Higher.
    EXPECT_TRUE(LastOf(wire::Picked).Bool("higher"));
    EXPECT_FALSE(Shown().panel->IsAsking());
}

// As after a lost connection: the table is drawn afresh from the state that the room sends a newcomer.
TEST_F(TileGuessAgainstRoom, AStateInTheMiddleOfARoundShowsEachSeatsTilesAgain) {
    Enter();
    SitDown();
    // Stopping at the first pick leaves the round half played: one seat shows both tiles while the
    // others still hide their second.
    ASSERT_TRUE(PlayUntil(wire::Picked));
    const Message state = ServiceState();
    Deliver(state);
    const Fields restored(wire::State, state);
    int firsts = 0, seconds = 0;
    for (int at = 0; at < restored.Records(); ++at) {
        const Fields seat = restored.Record(at);
        std::vector<int> tiles;
        for (const char* name : {"first", "second"})
            if (seat.Int(name) >= 0)
                tiles.push_back(seat.Int(name));
        EXPECT_EQ(Shown().Tiles(seat.Int("seat")).Faces(), tiles) << seat.Int("seat");
        firsts += seat.Int("first") >= 0;
        seconds += seat.Int("second") >= 0;
    }
    // At least the player and one computer player have a first tile, and the seat that has just
    // guessed has its second as well.
    EXPECT_GE(firsts, 2);
    EXPECT_GE(seconds, 1);
    ExpectTilesAccountedFor(*Shown().deck);
    ASSERT_TRUE(PlayUntil(wire::Experience));
    Advance(2);
    ExpectSeatsAgree();
}

TEST_F(TileGuessAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    // A full round comes first, so that heard holds messages from real play for the malformed ones
    // to be made from.
    PlayRound();
    DeliverMalformed(heard);
    // Waiting for a new round first makes the table clear itself, so the check below sees a fresh
    // deal with one tile for each seat.
    ASSERT_TRUE(PlayUntil(wire::NewRound));
    ASSERT_TRUE(PlayUntil(wire::Deal));
    const support::Heard deal = LastOf(wire::Deal);
    ASSERT_GT(deal.Records(), 0);
    for (int at = 0; at < deal.Records(); ++at)
        EXPECT_EQ(Shown().Tiles(deal.Record(at).Int("seat")).Faces(),
                  std::vector{deal.Record(at).Int("tile")});
    ExpectTilesAccountedFor(*Shown().deck);
}

// Its texts come from its own folder: the level page and the table show them in the player's language, and
// a switch of language at the table keeps them.
TEST_F(TileGuessAgainstRoom, ItsLevelPageAndTableSpeakThePlayersLanguage) {
    // A missing text fails the test with its key, rather than only as something not seen on the
    // page.
    const auto text = [](const char* key) {
        const QString found = SingletonLanguange::Get(key);
        EXPECT_FALSE(found.isEmpty()) << key;
        return found;
    };
    // A player who has been here before, whom the menu greets with nothing.
    SignInWith(Funds);
    service.Set(me, "Achievements.init", 1);
    platform::Settings::SetInt("NoReview" + me, 1);
    LoadScene(EnumScene::SceneMenu);
    Settle();
    const auto items = VisibleItems();
    const auto tile = std::ranges::find_if(items, [](const QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") && item->property("gameType") == EnumName(Game);
    });
    // Must stop the test here, since the next step dereferences the iterator.
    ASSERT_NE(tile, items.end());
    Tap(Node::From(*tile));
    Settle();
    for (const EnumLanguange language : {EnumLanguange::en, EnumLanguange::id}) {
        ASSERT_TRUE(SingletonLanguange::InitLanguage(language));
        Advance(0.1);
        EXPECT_TRUE(Sees(text("LobbyAboutTileGuess"))) << EnumName(language);
        Shot("tileguess-level-" + EnumName(language));
    }

    EnterRoom(Game);
    SitDown();
    // The player makes no guess, so the question stays open while the languages change; the checks
    // have to fit within that one turn.
    ASSERT_TRUE(AdvanceUntil([] { return Shown().panel->IsAsking(); }, 120));
    const int pips = Round::Pips(Shown().Tiles(PIO::userSitNo).CardList.front()->faceIdx);
    // The level page was left in the first of these languages, so the second pass is the one that
    // switches while the guess is being asked.
    for (const EnumLanguange language : {EnumLanguange::id, EnumLanguange::en}) {
        ASSERT_TRUE(SingletonLanguange::InitLanguage(language));
        Advance(0.1);
        // The hint carries a number, so the panel has to build it again from the pips it kept.
        EXPECT_EQ(TextOf("guessHint"), SingletonLanguange::Get("TileGuessPips", pips));
        for (const char* key : {"TileGuessName", "TileGuessRule", "TileGuessMore", "TileGuessFewer"})
            EXPECT_TRUE(Sees(text(key))) << key << " in " << EnumName(language);
        Shot("tileguess-table-" + EnumName(language));
    }
}

} // namespace
