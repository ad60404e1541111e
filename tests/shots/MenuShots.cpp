/*
 * Walks through the main menu and its popups in each language and takes a picture at every stop.
 * The constructor signs a player in and fills the account, then each test enters the menu, pushes
 * buttons by id and hands a name to Take. One flag derived from the language picks between two
 * accounts, so the same test body gives a sparse and a crowded picture. Whatever the menu has to
 * find on arrival, such as a notice or a second player, is set up before EnterMenu.
 */
#include "backend/Inbox.h"
#include "lobby/MenuTest.h"
#include "lobby/popups/PopupAvatar.h"
#include "lobby/popups/PopupProgress.h"
#include "protocol/tables/Common.h"
#include "shop/notices/PopupTutorial.h"

using namespace protocol::literals;

using namespace lobby;

namespace {

// In English a newcomer; in Indonesian, whose words are longer, also the longest name and the largest sums.
struct MenuShots : MenuTest, testing::WithParamInterface<EnumLanguange> {
    // The body can read rich although it is declared further down, because default member
    // initializers run before the constructor body. Signing in comes first, since the calls below
    // address the account through me.
    MenuShots() {
        QLocale::setDefault(QLocale::English);
        SingletonLanguange::InitLanguage(GetParam());
        SignInRegular(rich ? "Wulandarii" : "Ann", rich ? 8'888'888'888'888 : 2'450'000);
        if (!rich)
            return;
        SetLevel(3);
        service.SetGolds(me, 1'250'000'000'000);
        service.SetVip(me, 365);
        service.Set(me, "Online.Avatar", 15);
        service.Set(me, "Online.Lastname", "Kusumawardhani");
        service.Set(me, "Misc.LastBonus", core::UtcNow().addDays(-1));
        service.Context().leaderboards.CountGame("qiuqiu", me, 4'321'000'000'000);
        service.Context().leaderboards.AddScore("qiuqiu", me, 120);
        Settings::SetInt("oldrank", 40);
        for (int win = 0; win < 30; ++win)
            service.Context().achievements.Advance(me, service::achievement::RankId(0));
    }

    // Settling first keeps a picture from catching a transition halfway. The language suffix keeps
    // the runs from sharing a file name, as in menu_en and menu_id.
    void Take(const QString& name) {
        Settle();
        Shot(name + "_" + EnumName(GetParam()));
    }

    const bool rich = GetParam() == EnumLanguange::id;
};

} // namespace

// The values come from the enum itself, so a language added there gets its own run of these tests,
// with the sparse account unless it is id.
INSTANTIATE_TEST_SUITE_P(, MenuShots, testing::ValuesIn(EnumValues<EnumLanguange>()));

TEST_P(MenuShots, games) {
    EnterMenu();
    Advance(rich ? 76 : 0);
    Take("menu");
    ChooseGame(EnumGameType::Gaple);
    Take("menu_levels");
}

TEST_P(MenuShots, rooms) {
    EnterMenu();
    ChooseGame(EnumGameType::QiuQiu);
    // index rises in the first assignment and the later ones use the raised value. The first room
    // thus gets 3 online (1 * 3 % 8), 1 guest, 37 players in total, a high of 2.5 times its
    // minimum buy-in and bet rule 1. The figures are fixed, so the pictures stay the same from run
    // to run.
    for (int index = 0; const RoomPtr& room : backend::StaticObject::GetBaseRoom(EnumGameType::QiuQiu)) {
        room->online = ToText(++index * 3 % 8);
        room->guest = ToText(index % 3);
        room->totalplayer = index * 37 % 211;
        room->high = room->BuyMin() * (index % 5 + 1.5);
        room->betrule = EnumName(EnumBetRule(index % 4));
    }
    for (const QString tab : {"Vip", "Premium", "Free"}) {
        // The button id keeps the capital, as in toggleVip, while the picture name is lowered to
        // menu_rooms_vip.
        Push("toggle" + tab);
        Take("menu_rooms_" + tab.toLower());
    }
}

TEST_P(MenuShots, leaderboard) {
    EnterMenu();
    Push("btnLeaderboard");
    Take("leaderboard");
    Push("toggleBaccarat");
    Take("leaderboard_baccarat");
    Push("toggleInfo");
    Take("leaderboard_info");
}

TEST_P(MenuShots, chat) {
    Settings::SetInt("ugc", 1);
    EnterMenu();
    Push("btnChat");
    const std::pair<const char*, const char*> lines[] = {
        {"Budiansyah", "Anyone up for Gaple? The Rookie table has two seats free."},
        {"Sari", "Baru saja dapat Six Devil di meja Master, hampir tidak percaya! Ayo siapa yang berani "
                 "menemani saya satu putaran lagi sebelum makan malam?"},
        {"Yusuf", "gg"}};
    // The vector keeps the seat objects alive until the test ends; a local in the loop would be
    // destroyed after each pass.
    std::vector<std::unique_ptr<support::TestSeat>> seats;
    // avatar is raised before it is sent, so the three speakers carry 10, 17 and 24.
    for (int avatar = 3; const auto& [name, text] : lines) {
        seats.push_back(
            service.SignIn(name).Join("lobbychat", "lobby", {}, {{"fn", name}, {"av", ToText(avatar += 7)}}));
        seats.back()->Send<protocol::common::Say>("text"_f = QString(text));
    }
    Take("menu_chat");
    // The service goes down while the chat is open, and the wait gives the client time to react
    // before the second picture.
    service.Stop();
    Advance(3);
    Take("menu_chat_lost");
}

TEST_P(MenuShots, achievements) {
    EnterMenu();
    Push("btnAchievement");
    Take("achievements");
}

TEST_P(MenuShots, inbox) {
    service.Context().notices.AddMessage("Support",
                                         "The tables rest for ten minutes on Sunday at 02:00 UTC. Whatever "
                                         "you have at a table goes back to your balance.",
                                         "https://zorvella.example/news/maintenance-on-sunday");
    Settings::SetInt("lastmessage", 1);
    EnterMenu();
    // Emptied after the menu is entered and before the button is pushed, so the Indonesian run
    // opens the inbox on a cleared list and the others on the message above.
    if (rich)
        PIO::Messages().messages.clear();
    Push("btnMessage");
    Take("inbox");
}

TEST_P(MenuShots, sendChips) {
    // The id is kept because it is what gets typed as the target further down, so this player has
    // to exist first.
    const QString budi = service.SignIn("Budiansyah").id;
    service.SetChips(budi, rich ? 7'777'777'777'777 : 840'000);
    service.Set(budi, "Online.Firstname", "Budiansyah");
    service.Set(budi, "Online.Avatar", 7);
    EnterMenu();
    Push("btnSendChips");
    Take("send_chips_limits");
    Push("btnNext");
    Type(budi);
    Take("send_chips_target");
    Push("btnCheck");
    Take("send_chips_amount");
    Push("btnSend");
    Choose("OK");
    Take("send_chips_result");
}

TEST_P(MenuShots, smallPopups) {
    EnterMenu();
    // Both popups are driven directly instead of through menu buttons, and the first is hidden so
    // that it does not lie under the second.
    PopupManager::Get<PopupAvatar>().Select(User::Instance->avatarIdx, {});
    Take("avatar_chooser");
    PopupManager::Get<PopupAvatar>().Hide();
    PopupManager::Get<PopupProgress>().Show(
        "a moment please ...\npreparing achievement bonus for the first time", {});
    Take("progress");
}

TEST_P(MenuShots, tutorial) {
    EnterMenu();
    PopupManager::Get<shop::PopupTutorial>().Show();
    Take("tutorial_welcome");
    // One push moves the tour one stop on, so this list has to follow the order of the tour; a
    // stop out of place would label a picture wrongly.
    for (const QString stop : {"profile", "level", "gift", "bonus", "achievements", "inbox", "leaderboard",
                               "shop", "settings", "end"}) {
        Push("btnContinue");
        Advance(1);
        Take("tutorial_" + stop);
    }
}
