/*
 * Checks which rows the leaderboard window shows, how it pages and which period it names. Scores
 * are written straight into the service, then the menu is entered and the window opened, and the
 * rows are compared as lists of score texts. The expected lists are computed from places with the
 * same formula that filled the board.
 */
#include "lobby/MenuTest.h"

using namespace lobby;

namespace {

struct Leaderboard : MenuTest {
    // Forty players above every computer player, the best with 9000 points and each next with 10 fewer.
    void Populate(const QString& group) {
        for (int place = 0; place < 40; ++place)
            service.Context().leaderboards.SetScore(group, "gp" + ToText(place), 9000 - 10 * place);
    }
    void Open() {
        EnterMenu();
        Push("btnLeaderboard");
    }
    QStringList Scores() { return TextsOf("textScore"); }
    // Places count from 1 here and from 0 in the filling loop, hence 9010: place 1 gives 9000 and
    // place 11 gives 8900.
    static QStringList ScoresOf(int firstPlace, int lastPlace) {
        QStringList scores;
        for (int place = firstPlace; place <= lastPlace; ++place)
            scores << ToText(9010 - 10 * place);
        return scores;
    }
};

} // namespace

TEST_F(Leaderboard, WithoutAnEntryItPagesDownFromTheTop) {
    Populate("qiuqiu");
    Open();
    // Already at the top, so this must add nothing; the press down then brings ten more rows.
    Push("btnUp");
    EXPECT_EQ(Scores(), ScoresOf(1, 10));
    Push("btnDown");
    EXPECT_EQ(Scores(), ScoresOf(1, 20));
}

TEST_F(Leaderboard, WithAnEntryItShowsTheBestThreeAndPagesAroundThePlayer) {
    SignInRegular();
    Populate("qiuqiu");
    // Falls between 8900 and 8890, which puts the player right after the eleventh of the others.
    service.Context().leaderboards.SetScore("qiuqiu", me, 8895);
    service.Context().leaderboards.CountGame("qiuqiu", me, 123456);
    const auto around = [](int first, int last) {
        return ScoresOf(1, 3) + ScoresOf(first, 11) + QStringList{"8895"} + ScoresOf(12, last);
    };
    Open();
    // Three best, five rows above (7 to 11), the player and four below (12 to 15). The player is
    // thus at index 8 and the neighbour above at index 7, as the next two checks rely on.
    EXPECT_EQ(Scores(), around(7, 15));
    EXPECT_EQ(TextsOf("textWin").at(8), Util::FormatNumber(123456));
    EXPECT_EQ(TextsOf("textName").at(7), "") << "a player with no record";
    Push("btnUp");
    Push("btnUp");
    Push("btnDown");
    // The first press up reaches the top and the second finds nothing more; the press down moves
    // the end from 15 to 25.
    EXPECT_EQ(Scores(), around(1, 25));
}

TEST_F(Leaderboard, LateRowsStayOffTheNextBoardAndEachOpeningStartsAfresh) {
    Populate("baccarat");
    service.Context().leaderboards.SetScore("baccaratsix", "gp1", 1500);
    Open();
    const QStringList first = Scores();
    // No time passes between the two choices, so the rows of the first board arrive when the
    // second is already chosen. They would read 9K.
    FindId("toggleBaccarat")->setProperty("checked", true);
    FindId("toggleGroupBaccarat")->childItems().last()->setProperty("checked", true);
    Settle();
    EXPECT_EQ(Scores().first(), "1.5K");
    EXPECT_FALSE(Scores().contains("9K"));

    Push("buttonClose");
    Push("btnLeaderboard");
    EXPECT_EQ(Scores(), first);
}

TEST_F(Leaderboard, ThePeriodTurnsAfterTheFifteenth) {
    // Five days on it is noon of March 15, just under twelve hours before the period ends. Twelve
    // more hours cross midnight into the second half of the month.
    clock.SkipDate(5 * 24 * 3600);
    Open();
    EXPECT_EQ(TextOf("periode"), "PERIOD 2026 March 1-15");
    EXPECT_TRUE(TextOf("timerCountdown").startsWith("11:59:"));
    clock.SkipDate(12 * 3600);
    Open();
    EXPECT_EQ(TextOf("periode"), "PERIOD 2026 March 16-31");
}
