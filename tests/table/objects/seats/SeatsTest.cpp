/*
 * Exercises one seat and what appears over it: occupant, picture, status, turn timer, flying
 * gains, win panels, achievements, emoji and the sweep banner. Most tests seat a player on a place
 * built by the fixture, start one or more effects and advance time to see what is left. The tests
 * about downloaded pictures and the own profile run on a signed-in app instead. Win panels and
 * emoji come from shared pools, so some tests also check that nothing stays marked as used.
 */
#include "app/ui/Avatars.h"
#include "support/AppTest.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"
#include "table/objects/seats/GameProfile.h"
#include "table/objects/seats/PosSit.h"
#include "table/objects/seats/SapuBersih.h"

using namespace table;

namespace {

// Members are built in the order they are declared: the table before the place, and the place
// before the reference to its player. The constructor body runs after all of them, so it may
// already use the seat.
struct Seats : UiTest {
    Seats() { seat.InitSit(3); }

    FakeTable table;
    PosSit& place = Instantiate<PosSit>(Root());
    Player& seat = *place.player;
};

using SignedInSeats = AppTest;

} // namespace

TEST_F(Seats, ATapSitsDownOnAFreeSeatAndAsksAboutAnOccupant) {
    QStringList taps;
    seat.onSitTapped.Add(this, [&] { taps << "sit"; });
    seat.onProfileTapped.Add(this, [&] { taps << "profile"; });
    Tap(seat);
    seat.AddPlayer({"AI7", "<b>Alexandria", 250});
    // The label is the seat number and the first ten characters of the name, here three of markup
    // and seven letters; the tag appears as plain text.
    EXPECT_EQ(TextOf("playerName"), "3 <b>Alexand");
    EXPECT_EQ(TextOf("playerChips"), "$250");
    Tap(seat);
    // With the profile button off, the third tap must leave no entry in the list.
    seat.SetButtonProfile(false);
    Tap(seat);
    EXPECT_EQ(taps, QStringList({"sit", "profile"}));
}

TEST_F(Seats, ANewOccupantNeverKeepsTheLastOnesPicture) {
    // All cases go to the same seat without emptying it, so a picture left over from the case
    // before would show up as a failure. The prefix gp leads to its own picture only with an id
    // behind it and avatar 0; 99 names no avatar and falls back to the default.
    const std::vector<std::tuple<const char*, int, Sprite>> cases{{"fb1", 5, Avatars::GetAvatarTexture(5)},
                                                                  {"gp7", 0, Avatars::PlayGamesImage},
                                                                  {"gp", 0, Avatars::UserDefaultImage},
                                                                  {"gp7", 99, Avatars::UserDefaultImage}};
    for (const auto& [id, avatar, picture] : cases) {
        seat.AddPlayer({.connectId = id, .avatar = avatar});
        EXPECT_EQ(seat.playerImage->GetSprite().Name(), picture.Name()) << id;
        EXPECT_EQ(seat.playerImage->CurAvatar(), avatar == 5 ? 5 : -1);
    }
}

TEST_F(SignedInSeats, ADownloadedPictureReachesOnlyThePlayerThatItIsFor) {
    const QString ann = SignIn();
    Player& seat = Instantiate<Player>(Root());
    // This occupant leaves avatar 5 behind, so the 0 expected below can only come from the next
    // one.
    seat.AddPlayer({.connectId = "AI7", .avatar = 5});
    seat.AddPlayer({.connectId = ann});
    Advance(1);
    EXPECT_EQ(seat.playerImage->CurAvatar(), 0) << "the last occupant's avatar must not keep it out";

    // Here the seat changes hands before the first picture has had time to arrive. When it does
    // arrive, it must not land on the new occupant, who keeps the default.
    seat.AddPlayer({.connectId = ann});
    seat.AddPlayer({.connectId = "AI7"});
    Advance(1);
    EXPECT_EQ(seat.playerImage->GetSprite().Name(), Sprite(Avatars::UserDefaultImage).Name());
}

TEST_F(SignedInSeats, TheOwnProfileReloadsItsChipsAndCountsGoldsAtAPremiumTable) {
    service.SetChips(SignIn(), 750);
    GameProfile& profile = GameProfile::Get();
    profile.Refresh(true);
    Advance(1);
    EXPECT_EQ(profile.chipValue->Text(), "750");
    User::Instance->golds = 12;
    // The second argument switches the display to golds. No time is advanced, so the text has to
    // change within the call.
    profile.Refresh(false, true);
    EXPECT_EQ(profile.chipValue->Text(), "12");
}

TEST_F(Seats, NothingOfAPlayerWhoLeftPlaysOnOverTheFreeSeat) {
    seat.AddPlayer({"AI7", "Ann"});
    seat.AddValue(12, "XP");
    seat.ShowEmoji(EnumEmoji::e_cry);
    seat.ShowAchievement("05a", "Promoted", 0);
    seat.ShowWinEffect(0.2);
    // No time passes before the player leaves, so effects that were started but have not yet drawn
    // anything must be stopped too; the second that follows would bring them up.
    seat.OutPlayer();
    Advance(1);
    for (const char* id : {"playerExp", "playerEmoji", "playerAchievement", "winEffect"})
        EXPECT_FALSE(FindId(id)) << id;
}

TEST_F(Seats, FoldAndWaitOutlastAPlainClear) {
    seat.AddPlayer({"AI7", "Ann"});
    // No reset between the passes: WAIT has to replace the FOLD that stayed, and CALL the WAIT,
    // before the clear is tried.
    for (const auto& [stat, left] :
         {std::pair{EnumStat::FOLD, "FOLD"}, {EnumStat::WAIT, "WAIT"}, {EnumStat::CALL, ""}}) {
        seat.SetStat(stat);
        seat.ClearStat(false, false);
        EXPECT_EQ(TextOf("playerStat"), left);
    }
    // The last argument limits the status to one second, after which it returns to NONE by itself.
    seat.SetStat(EnumStat::CUSTOM, "PASS x2", {}, 1);
    EXPECT_EQ(TextOf("playerStat"), "PASS x2");
    Advance(1.1);
    EXPECT_EQ(seat.CurStat(), EnumStat::NONE);
}

TEST_F(Seats, TheTimerWarnsTwiceAndReportsItsEndOnce) {
    int stops = 0;
    const Player::TimerOptions options{.onStopTimer = [&] { ++stops; }};
    // A free seat takes no timer. The ignored start must not report an end either, or the count of
    // 1 below would be too high.
    seat.StartTimer(15000, options);
    EXPECT_FALSE(seat.InTimer());

    seat.AddPlayer({"AI7", "Ann"});
    seat.StartTimer(15000, options);
    Advance(5);
    EXPECT_EQ(TextOf("playerCountDown"), "10");
    Advance(10.5);
    // At 15.5 s the timer has run out. Both warnings have sounded by then, and the seat must be
    // back at its exact place.
    EXPECT_EQ(sound.played.count("request"), 2);
    EXPECT_LT(seat.Position().length(), 1e-4);
    // Stopping a timer that has already ended must not call back again, while leaving in the
    // middle of a turn, further down, counts as an end of its own.
    seat.StopTimer();
    EXPECT_EQ(stops, 1);

    seat.StartTimer(15000, options);
    seat.OutPlayer();
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(seat.InTimer());
}

TEST_F(Seats, AFlyUpDropsOnlyOthersOfItsKind) {
    seat.AddPlayer({"AI7", "Ann"});
    seat.AddValue(12, "XP");
    // While a gain is flying, another of the same kind is dropped, not queued: 99 and 200 are
    // never shown. XP and PTS do not displace each other.
    seat.AddValue(99, "XP");
    seat.AddValue(150, "PTS");
    seat.AddValue(200, "PTS");
    Advance(0.6);
    EXPECT_EQ(TextOf("playerExp") + TextOf("playerScore"), "+12XP+150PTS") << "the points spin in after";
    Advance(4.5);
    // The first XP has left after 5.1 s, so its kind is free again and the new value shows at
    // once.
    seat.AddValue(7, "XP");
    EXPECT_EQ(TextOf("playerExp"), "+7XP");
}

TEST_F(Seats, AWinCountsUpChipByChipAndLeavesThePlateClear) {
    seat.AddPlayer({"AI7", "Ann", 100});
    WinPanel& panel = WinPooler::Get().GetPooledItem();
    const std::array<QString, 4> shown{"$18,000", "$36,000", "$54,000", "$72,000"};
    for (int chip = 0; chip < 4; ++chip) {
        // Each chip that lands adds an equal share: with four chips for 72,000 the counter goes up
        // by 18,000 a time and reaches the full win on the last.
        seat.SetWinPanel(panel, chip, 4, 72'000, 72'100);
        EXPECT_EQ(TextOf("amount"), shown[chip]);
    }
    Advance(0.6);
    EXPECT_GT(panel.Position().y(), seat.Position().y());
}

// A plate fades at an even pace, and one that is not shown keeps its alpha.
TEST_F(Seats, AWinPlateFadesEvenlyOnlyWhileShown) {
    WinPanel& panel = WinPooler::Get().GetPooledItem();
    panel.SetActive(false);
    panel.FadeInOut(0, 1);
    Advance(0.5);
    EXPECT_EQ(panel.node.Alpha(), 1);

    panel.SetActive(true);
    panel.FadeInOut(0, 1);
    // The narrow tolerance is what tells an even fade from an eased one: a smoothstep would still
    // be at about 0.84 after the first quarter.
    for (const double left : {0.75, 0.5, 0.25}) {
        Advance(0.25);
        EXPECT_NEAR(panel.node.Alpha(), left, 0.05);
    }
    Advance(0.3);
    EXPECT_EQ(panel.node.Alpha(), 0);
}

TEST_F(Seats, AWinShowsItsChipsOnArrivalUnlessNewerOnesWereSet) {
    seat.AddPlayer({"AI7", "Ann", 100});
    seat.SetWinPanel(WinPooler::Get().GetPooledItem(), 0, 1, 400, 500);
    EXPECT_EQ(TextOf("amount"), "$400");
    Advance(1.2);
    EXPECT_EQ(TextOf("playerChips"), "$500");

    seat.SetWinPanel(WinPooler::Get().GetPooledItem(), 0, 1, 400, 900);
    // Set while the win is still on its way. When that win arrives, its 900 is out of date and
    // must not overwrite the 880.
    seat.SetInHand(880);
    Advance(1.2);
    EXPECT_EQ(TextOf("playerChips"), "$880");
    EXPECT_TRUE(WinPooler::Get().Used().empty());
}

// Both effects must be visible at 2 s and gone at 3.2 s; the empty list of used items shows that
// the emoji was handed back and not merely hidden.
TEST_F(Seats, AGuestsEmojiReturnsToItsPoolAndTheSweepersSignLeaves) {
    PosSit& standing = Instantiate<PosSit>(Root(), "table/objects/seats/GuestPlace.qml");
    standing.guest->SetPlayer(8, 0, "ab12");
    standing.guest->SetValue(-1500);
    EXPECT_EQ(TextOf("winValue"), "-1.5K");
    standing.ShowEmoji(true, EnumEmoji::e_poo);
    SapuBersih::Get().Show({}, {}, Avatars::UserDefaultImage, "3 Ann", 2, "EXTERMINATOR");
    Advance(2);
    EXPECT_TRUE(FindId("emoji") && Sees("EXTERMINATOR"));
    Advance(1.2);
    EXPECT_TRUE(EmojiItemPooler::Get().Used().empty());
    EXPECT_FALSE(Sees("EXTERMINATOR"));
}

// The house banks with no name, and its sweep banner shows no empty plate for one.
TEST_F(Seats, TheSweepBannerHasANamePlateOnlyWithAName) {
    for (const QString name : {"3 Ann", ""}) {
        SapuBersih::Get().Show({}, {}, Avatars::UserDefaultImage, name, 2, "BANDAR QIU");
        Advance(0.6);
        // Asserted first, so that a missing plate cannot simply mean that the banner never
        // appeared.
        ASSERT_TRUE(Sees("BANDAR QIU"));
        const std::vector<QQuickItem*> shown = VisibleItems();
        EXPECT_EQ(std::ranges::any_of(shown,
                                      [](const QQuickItem* item) {
                                          return item->property("source").toString().contains(
                                              "clean_sweep_plate");
                                      }),
                  !name.isEmpty())
            << name.toStdString();
        // Lets this banner leave before the next pass looks for a plate, or the old plate could be
        // found there.
        Advance(3);
    }
}

TEST_F(Seats, OnlyALevelAchievementShowsItsTitle) {
    seat.AddPlayer({"AI7", "Ann"});
    seat.ShowAchievement("12a", "Twins", 0);
    EXPECT_FALSE(Sees("Twins"));
    // Follows the first achievement with no time between them, so it has to show without waiting
    // for that one to end.
    seat.ShowAchievement("05a", "Promoted", 1e12);
    Advance(0.6);
    EXPECT_TRUE(Sees("Promoted"));
    EXPECT_EQ(seat.LevelText(), "God");
    Advance(4);
    EXPECT_FALSE(Sees("Promoted"));
}

TEST_F(Seats, ANewLevelShowsEvenWhenATitleCutsItsBannerShort) {
    seat.AddPlayer({"AI7", "Ann"});
    seat.ShowAchievement("05a", "Promoted", 1e12);
    Advance(0.2);
    // The title arrives 0.2 s into the banner. The level must not depend on the banner running to
    // its end.
    seat.playerAchievement->ShowTitle("DOUBLE WIN");
    Advance(1);
    EXPECT_EQ(seat.LevelText(), "God");
    EXPECT_EQ(TextOf("acvTitleText"), "DOUBLE WIN");
}

// What rises over a portrait after a round, two wins of a split pot, the gains and an achievement, arriving
// together as the room sends them, takes turns or lanes so that nothing in sight lies over anything else.
TEST_F(Seats, WinsGainsAndAnAchievementNeverLieOverEachOther) {
    constexpr double Unit = 128, PanelWidth = 130, PanelHeight = 42;
    seat.AddPlayer({"AI7", "Ann", 100});
    WinPanel& first = WinPooler::Get().GetPooledItem();
    WinPanel& second = WinPooler::Get().GetPooledItem();
    seat.SetWinPanel(first, 0, 2, 40'000, 40'100);
    seat.SetWinPanel(second, 0, 1, 20'000, 60'100);
    seat.AddValue(12, "XP");
    seat.AddValue(150, "PTS");
    seat.ShowAchievement("05a", "Promoted", 0);
    // The second chip of the first win comes in after everything else, so that panel is still in
    // use while the others wait for their turn.
    seat.SetWinPanel(first, 1, 2, 40'000, 40'100);

    // A label as it stands once its entrance spin is over: its own box, scaled, about its centre.
    const auto inSight = [this](const char* id) {
        const QQuickItem* item = FindId(id);
        if (!item || item->opacity() < 0.05)
            return QRectF();
        const QPointF corner = item->mapToScene({0, 0});
        // Lengths are measured along the mapped edges, so a label that is still turning gives its
        // true scaled size and not the larger box around its tilted shape.
        const QSizeF size(QLineF(corner, item->mapToScene({item->width(), 0})).length(),
                          QLineF(corner, item->mapToScene({0, item->height()})).length());
        const QPointF centre = item->mapToScene(QPointF(item->width(), item->height()) / 2);
        return QRectF(centre - QPointF(size.width(), size.height()) / 2, size);
    };
    std::set<std::string> seen;
    for (double second = 0; second < 20; second += 0.05) {
        std::vector<std::pair<std::string, QRectF>> shown;
        for (const char* id : {"playerExp", "playerScore", "playerAchievement"})
            if (const QRectF rect = inSight(id); !rect.isEmpty())
                shown.emplace_back(id, rect);
        for (const WinPanel* panel : WinPooler::Get().Used())
            if (panel->IsActive()) {
                // Converts world units to pixels: the origin is at 640, 360 and y points up, so a
                // panel at (1, 1) has its centre at (768, 232).
                const QPointF centre(640 + panel->Position().x() * Unit, 360 - panel->Position().y() * Unit);
                shown.emplace_back("win counter", QRectF(centre - QPointF(PanelWidth, PanelHeight) / 2,
                                                         QSizeF(PanelWidth, PanelHeight)));
            }
        for (std::size_t a = 0; a < shown.size(); ++a) {
            seen.insert(shown[a].first);
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].second.intersects(shown[b].second))
                    << shown[a].first << " and " << shown[b].first << " at " << second << " s";
        }
        Advance(0.05);
    }
    // Three labels and the win counter, whose name both panels share. Without this check, a run in
    // which nothing appeared would pass as free of overlaps.
    EXPECT_EQ(seen.size(), 4u) << "each showed in its turn";
}
