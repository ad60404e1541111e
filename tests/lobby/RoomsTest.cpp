/*
 * Follows the player from the game tiles through the room list or the level page to a table, and
 * checks which room is chosen, what is asked first and what stays unchanged when something fails.
 * Empty scenes stand in for four of the tables, so reaching one means only that the menu was left
 * with a current room set. Rooms are the app's own shared objects: tests find them, alter them in
 * place and compare them by pointer. One test also compares the drawn level page with each game's
 * art.
 */
#include "app/model/GameFacts.h"
#include "app/ui/loading/SingletonLoading.h"
#include "lobby/MenuTest.h"
#include "shop/rewards/PopupPremium.h"

using namespace lobby;
using backend::StaticObject;
using testing::Contains;
using testing::Not;

namespace {

struct Rooms : MenuTest {
    Rooms() {
        // The menu needs a scene to go to, but these tests only ask which room was entered, so an
        // empty one is enough.
        for (const EnumScene table : {EnumScene::SceneQiuQiu, EnumScene::SceneQiuQiuPremium,
                                      EnumScene::SceneGaple, EnumScene::SceneCus})
            SceneManager().Register<Component>(EnumName(table), "../tests/engine/EmptyScene.qml");
    }

    void OpenList() {
        EnterMenu();
        // The menu may come up on the room list of an earlier visit, where there are no tiles to
        // tap.
        if (FindId("scrollGame"))
            ChooseGame(EnumGameType::QiuQiu);
    }
    // The room whose table comes up; null when none does.
    RoomPtr EnteredRoom() {
        Advance(2);
        // The current room counts only once the menu has been left; while the menu is still up the
        // answer is null, whatever room is set.
        const RoomPtr room = PIO::IsMenuScene() ? nullptr : PIO::currentRoom;
        // Takes the loading cover away so that it does not lie over the menu when a test goes on.
        SingletonLoading::Get().StopLoading(true);
        return room;
    }
};

struct Entry {
    const char* name;
    EnumRoomStatus status;
    int level;
    bool playerIsVip;
    // The question at the first and at the second entry.
    QString first, second;
};

// The player is a Master, level 6.
const Entry entries[] = {
    {"FreeBelowOwnLevel", EnumRoomStatus::Free, 2, false, "Confirm005", {}},
    {"VipWithoutPass", EnumRoomStatus::VIP, 5, false, "Confirm028", {}},
    {"VipBelowOwnLevel", EnumRoomStatus::VIP, 5, true, "Confirm005", {}},
    {"VipAtOwnLevel", EnumRoomStatus::VIP, 6, true, {}, {}},
    {"PremiumWithoutPass", EnumRoomStatus::Premium, 0, false, "Confirm028", "Confirm028"},
    {"PremiumWithPass", EnumRoomStatus::Premium, 0, true, {}, {}},
};

struct Joining : Rooms, testing::WithParamInterface<Entry> {};
// Names each case after its row, so a failure tells which rule broke.
INSTANTIATE_TEST_SUITE_P(, Joining, testing::ValuesIn(entries),
                         [](const auto& each) { return each.param.name; });

} // namespace

TEST_P(Joining, AsksWhatIsDueAndRemembersWhatMayBeIgnored) {
    const Entry& entry = GetParam();
    SignInRegular();
    SetLevel(6);
    if (entry.playerIsVip)
        service.SetVip(me);
    // Both passes share the stored settings, so a question ignored in the first must stay away in
    // the second. Only the premium room without a pass asks both times.
    for (const QString& question : {entry.first, entry.second}) {
        OpenList();
        const RoomPtr room = QiuQiuRoom(entry.status, entry.level);
        Choose(EnumName(entry.status).toUpper());
        Choose(room->roomid);
        EXPECT_EQ(TextOf("btnRoomId"), room->roomid);
        Push("buttonJoinRoom");
        // An empty question means that the player goes straight to the table, so nothing may need
        // a tap here.
        if (!question.isEmpty()) {
            ASSERT_TRUE(SeesKey(question));
            Choose("Ignore");
        }
        // Compares pointers, so it has to be this very room and not another of the same status and
        // level.
        EXPECT_EQ(EnteredRoom(), room);
    }
}

TEST_F(Rooms, TheFiltersHideRoomsAndAreKept) {
    OpenList();
    const RoomPtr full = QiuQiuRoom(EnumRoomStatus::Free, 1);
    const RoomPtr busy = QiuQiuRoom(EnumRoomStatus::Free, 3);
    // Written into the app's own room objects: one room is full, one has two players, and the
    // others stay empty.
    full->online = ToText(full->max);
    busy->online = "2";
    Push("hideEmptyToggle");
    // Hiding empty rooms leaves these two, and hiding full ones then leaves only the room with two
    // players.
    EXPECT_EQ(TextsOf("roomId"), QStringList({full->roomid, busy->roomid}));
    Push("hideFullToggle");
    EXPECT_EQ(TextsOf("roomId"), QStringList{busy->roomid});
    // The selection must follow the list, so the join button never names a room that has been
    // hidden.
    EXPECT_EQ(TextOf("btnRoomId"), busy->roomid);

    // Entering the menu again builds the list anew, so the toggle can be on only if it was stored.
    OpenList();
    EXPECT_TRUE(FindId("hideEmptyToggle")->property("checked").toBool());
    Push("buttonJoinRoom");
    EXPECT_TRUE(SeesKey("Alert003"));
}

TEST_F(Rooms, ARefreshThatEndsAfterCancelChangesNothing) {
    OpenList();
    const QStringList listed = TextsOf("roomId");
    ASSERT_FALSE(listed.isEmpty());
    for (const bool fails : {false, true}) {
        if (fails)
            service.Stop();
        // Clicked without letting time pass, so the request is still open when cancel follows.
        // While it runs, joining is disabled.
        ClickAtOnce("buttonRefresh");
        EXPECT_FALSE(FindId("buttonJoinRoom")->isEnabled());
        ClickAtOnce("buttonCancel");
        // Long enough for the late answer to arrive, or in the second pass for the failure, and
        // neither may touch the list.
        Advance(20);
        EXPECT_EQ(TextsOf("roomId"), listed);
        EXPECT_TRUE(FindId("buttonJoinRoom")->isEnabled());
    }
    // The service is still stopped from the second pass, so this refresh, which nobody cancels,
    // has to fail.
    Push("buttonRefresh");
    EXPECT_EQ(TextsOf("roomId"), listed) << "a failure shows the rooms known before";
}

TEST_F(Rooms, ARoomThatHasClosedIsListedAsEmpty) {
    auto bob = service.SignIn("Bob").Join("11001", "4CardN", {{"Level", "0"}});
    OpenList();
    // Without a player counted here first, the final 0/0 would prove nothing.
    ASSERT_NE(TextsOf("sit").first(), "0/0");
    bob.reset();
    // Bob was alone, so his leaving closes the room. The pause lets the service do so before the
    // list is asked for again.
    Advance(1);
    Push("buttonRefresh");
    EXPECT_EQ(TextsOf("sit").first(), "0/0");
}

TEST_F(Rooms, PlayNowFindsARoomOfThePlayersLevel) {
    SignInRegular();
    SetLevel(2);
    OpenList();
    Push("buttonPlayNow");
    Choose("OK");
    const RoomPtr room = EnteredRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->level, 2);
}

TEST_F(Rooms, APlayGamesPlayerIsOnlyToldAboutPremiumRooms) {
    SignInRegular("Ann", 5e6, EnumLoginType::gp);
    OpenList();
    Push("togglePremium");
    Push("buttonPlayNow");
    // The premium offer takes the place of the question that the quick seat otherwise asks, so no
    // dialog may be up.
    EXPECT_TRUE(PopupManager::IsShowing<shop::PopupPremium>());
    EXPECT_FALSE(PopupManager::IsShowing<PopupDialog>());
}

TEST_F(Rooms, ALevelWithNoRoomKeepsNothingOfThePreviousGame) {
    EnterMenu();
    // The list comes by reference, so this removes the rooms from the app's own data and leaves
    // the top level of this game without any.
    std::erase_if(StaticObject::GetBaseRoom(EnumGameType::Cus),
                  [](const RoomPtr& room) { return room->level == TopLevel; });
    // Gaple is shown first to fill every level with an amount. Were the page to skip a level
    // without rooms, Gaple's figure would remain there instead of the dash.
    ChooseGame(EnumGameType::Gaple);
    EXPECT_THAT(TextsOf("buyText"), Not(Contains("-")));
    Push("btnMenu");
    ChooseGame(EnumGameType::Cus);
    EXPECT_EQ(TextsOf("buyText").last(), "-");
    // The tile of the missing level must do nothing: neither a question nor a table, and above all
    // not the room of the game shown before.
    Choose("GOD");
    EXPECT_FALSE(PopupManager::IsShowing<PopupDialog>());
    EXPECT_FALSE(EnteredRoom());
}

TEST_F(Rooms, ALevelTileSeatsThePlayerAtThatGameAndLevel) {
    EnterMenu();
    ChooseGame(EnumGameType::Gaple);
    Choose("GOD");
    // The top level needs a pass that this player lacks. After cancelling, the page must still
    // work for a lower level.
    ASSERT_TRUE(SeesKey("Confirm028"));
    Choose("Cancel");
    Choose("ROOKIE");
    const RoomPtr room = EnteredRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(std::pair(room->GameType(), room->level), std::pair(EnumGameType::Gaple, 2));
}

TEST_F(Rooms, AGameWithoutATableSaysSoAndStaysOnTheTiles) {
    // Done before the menu is entered, so the tile already carries its notice when it is first
    // shown.
    SceneManager().Forget(EnumName(EnumScene::SceneBDadu));
    EnterMenu();
    EXPECT_TRUE(SeesKey("LobbyComingSoon"));
    ChooseGame(EnumGameType::BDadu);
    EXPECT_TRUE(SeesKey("GameUnavailable"));
    EXPECT_TRUE(FindId("scrollGame"));
}

// Each game's level page shows that game's picture, whichever page was shown before it: the page as drawn is
// nearer to the game's own art than to any other game's.
TEST_F(Rooms, TheLevelPageShowsThePictureOfTheGameChosen) {
    EnterMenu();
    std::vector<EnumGameType> games;
    for (const GameFacts* facts : Games::Tiles())
        if (facts->game != EnumGameType::QiuQiu)
            games.push_back(facts->game);
    ASSERT_GE(games.size(), 8u);
    // Every game after every other: forth, back, and each after the first game's page.
    std::vector<EnumGameType> order = games;
    // Going back over the list gives each neighbouring pair in both orders. With the pairs added
    // below, eight games make 8 + 8 + 16 = 32 steps.
    order.insert(order.end(), games.rbegin(), games.rend());
    for (const EnumGameType game : games)
        order.insert(order.end(), {games.front(), game});

    const auto art = [](EnumGameType game) { return "games/" + Games::NameOf(game); };
    // The mean difference per pixel, summed over red, green and blue: 0 for equal pictures, 30 if
    // each channel is off by 10. Every second pixel of every second row is enough to tell the
    // pictures apart.
    const auto distance = [](const QImage& shown, const QImage& expected) {
        double sum = 0;
        int counted = 0;
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2) {
                const QRgb want = expected.pixel(x, y), got = shown.pixel(x, y);
                // Where the art is not fully opaque the page shows through, so such pixels say
                // nothing about the picture.
                if (qAlpha(want) < 255)
                    continue;
                sum += std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) +
                       std::abs(qBlue(want) - qBlue(got));
                ++counted;
            }
        // With no opaque pixel to compare, the huge value keeps that art from being taken for the
        // nearest.
        return counted ? sum / counted : 1e9;
    };
    for (int step = 0; const EnumGameType game : order) {
        ++step;
        ChooseGame(game);
        const QQuickItem* picture = FindId("levelPicture");
        ASSERT_TRUE(picture);
        // The source can be right while the drawing is still the old one, so the name is checked
        // here and the pixels further down.
        ASSERT_EQ(picture->property("source").toString(), art(game));
        const QImage shot = Shot("level_page");
        // The art fills the item's height; the stage is drawn at the layout's size.
        const QSizeF natural = engine::Sprite(art(game)).NaturalSize();
        // The art keeps its proportions inside the item. A 300 by 400 picture in a 200 by 200 item
        // is drawn 150 by 200, with 25 free on either side.
        const QSizeF fitted = natural.scaled(picture->size(), Qt::KeepAspectRatio);
        const QRectF item = picture->mapRectToScene(picture->boundingRect());
        // Cuts out just the drawn part, centred in the item, and takes two pixels off each side so
        // that blended edges do not count.
        const QRect painted = QRectF(item.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted)
                                  .toAlignedRect()
                                  .adjusted(2, 2, -2, -2);
        const QImage shown = shot.copy(painted).convertToFormat(QImage::Format_ARGB32);
        // Sorted by distance, so the first entry is the game whose art is nearest to the page.
        std::map<double, EnumGameType> nearest;
        for (const EnumGameType other : games)
            nearest.emplace(distance(shown, engine::Sprite(art(other)).Render(shown.size())), other);
        EXPECT_EQ(EnumName(nearest.begin()->second), EnumName(game)) << "at step " << step;
        // Back to the tiles, where the next game is chosen.
        Push("btnMenu");
    }
}
