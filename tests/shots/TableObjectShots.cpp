/*
 * Arranges the objects around a table, such as seats, dealer, chips, signs and betting items, and
 * takes pictures with many states side by side. Objects reached through Get or a pooler are
 * shared, while Instantiate makes further ones under the root. Positions are set by hand. Most
 * calls start an animation, so the Advance before each Shot decides which moment is seen, and
 * changing it changes what several objects look like at once.
 */
#include "app/model/User.h"
#include "app/ui/Avatars.h"
#include "games/baccarat/BaccaratScoreItem.h"
#include "games/banker/ButtonBetItem.h"
#include "games/banker/WinSign.h"
#include "games/bdadu/BDaduBetItem.h"
#include "games/qiuqiu/AdminSign.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"
#include "table/objects/betting/BetItems.h"
#include "table/objects/betting/PanelBet.h"
#include "table/objects/chips/ChipVipDrawer.h"
#include "table/objects/chips/PosChip.h"
#include "table/objects/scenery/Carpet.h"
#include "table/objects/scenery/Carriers.h"
#include "table/objects/scenery/Connection.h"
#include "table/objects/scenery/Dealer.h"
#include "table/objects/scenery/Drone.h"
#include "table/objects/scenery/TableLogo.h"
#include "table/objects/scenery/TopEvent.h"
#include "table/objects/seats/GameProfile.h"
#include "table/objects/seats/PosSit.h"
#include "table/objects/seats/SapuBersih.h"

using namespace table;
using games::bdadu::BDaduBetItem;

namespace {

struct TableObjectShots : UiTest {
    TableObjectShots() {
        QLocale::setDefault(QLocale(QLocale::English));
        Carpet::Get().SetCarpet(4);
    }

    // As a member it is built before the constructor body runs and lasts as long as the test.
    FakeTable table;
};

} // namespace

TEST_F(TableObjectShots, seats) {
    // The user has to exist before GameProfile is refreshed. Its login type and id, gp and 1,
    // match the gp1 given to one of the seats below.
    User::Create(EnumLoginType::gp, "1", "Sari").chips = 1'234'567'890'123;
    GameProfile::Get().Refresh(false);
    std::vector<Player*> seats;
    // Two rows of seven, with x running from -4.2 to 4.2 in steps of 1.4. The second row repeats
    // the seat numbers 1 to 7.
    for (int index = 0; index < 14; ++index) {
        PosSit& place = Instantiate<PosSit>(Root());
        place.node.SetPosition(Vec(-4.2 + 1.4 * (index % 7), index < 7 ? 1.2 : -0.3));
        seats.push_back(place.player);
        place.player->InitSit(index % 7 + 1);
        // The first place stays empty to show a free seat. Odd ones get the widest name and a huge
        // stack, even ones a short name and 25,000.
        if (index > 0)
            place.player->AddPlayer({index == 2 ? "gp1" : "AI1", index % 2 ? "Wwwwwwwwwwww" : "Sari",
                                     index % 2 ? 8'888'888'888'888.0 : 25'000.0, index % 3 == 0, index % 10,
                                     3 * index});
    }
    // From here on each seat is given a state of its own, addressed by its place in seats, so the
    // numbers count from zero.
    seats[2]->StartTimer(4000, {});
    seats[3]->SetStat(EnumStat::RAISE);
    seats[4]->SetStat(EnumStat::ALLIN);
    seats[5]->SetStat(EnumStat::FOLD);
    // A folded player is also greyed out here, as the state is set separately from the look.
    seats[5]->SetDisabled(true);
    seats[6]->SetDealer(true);
    seats[7]->ShowEmoji(EnumEmoji::e_lol);
    seats[8]->AddValue(12, "XP");
    seats[8]->AddValue(150, "PTS");
    seats[9]->SetValue(-1500, 3, 3, true);
    seats[10]->ShowAchievement("05", "Super", 0);
    seats[11]->playerAchievement->ShowTitle("DOUBLE WIN");
    seats[12]->SetStat(EnumStat::WIN);
    seats[12]->ShowWinEffect(0);
    seats[12]->SetWinPanel(WinPooler::Get().GetPooledItem(), 0, 2, 2'400'000, 0);
    games::WinSignPooler::Get().GetPooledItem().Show("DRAW", seats[13], false, EnumSound::none, 3);
    // The three guests are given -1500, 0 and 1500, which covers a loss, nothing and a gain.
    for (int index = 0; index < 3; ++index) {
        PosSit& place = Instantiate<PosSit>(Root(), "table/objects/seats/GuestPlace.qml");
        place.node.SetPosition(Vec(-4.5 + 0.6 * index, -1.5));
        place.guest->SetPlayer(8 + index, 7 * index, "gp3");
        place.guest->SetValue(1500 * (index - 1));
    }
    Dealer::Get().node.SetPosition(Vec(0, 2.25));
    Dealer::Get().ShowHideText("Wwwwwwwwww NOW IS ROOM ADMIN");
    PingData::Get().Set(1800);
    PanelBet& panel = Instantiate<PanelBetWeb>(Root());
    // Set before Show, so the panel opens with the web flag already on.
    backend::PIO::isWeb = true;
    panel.Show();
    panel.ShowBet({8.8e12, 2.2e12, 5e11, false, true, true, true, true, 15000});
    Advance(0.8);
    Shot("table_seats");
}

TEST_F(TableObjectShots, scenery) {
    Build(R"(Canvas {
        sortingLayer: Layer.Background
        Picture { anchors.centerIn: parent; width: 1120; height: 550; source: "table/free_base"; tint: "#1f8a5b" }
        Picture { anchors.centerIn: parent; width: 1120; height: 550; source: "table/free_border" }
    })");
    // The drone is shown, given 12 to run, switched off and shown again, so the picture catches
    // its second appearance 3.9 after it began, counting the 0.9 at the end.
    Drone::Get().Show({});
    LowConnection::Get().node.SetPosition(Vec(4.3, 2.2));
    LowConnection::Get().SetEnabled(true);
    Advance(12);
    Drone::Get().SetActive(false);
    Drone::Get().Show({});
    Advance(3);
    for (int image = 1; image <= 3; ++image) {
        Dealer& dealer = Instantiate<Dealer>(Root());
        // Images 1, 2 and 3 stand at x -1.1, 0 and 1.1.
        dealer.node.SetPosition(Vec(1.1 * (image - 2), 2.25));
        dealer.SetDealerImage(image);
    }
    Dealer::Instance->StartCountDown(15, "PLACE YOUR BET", false);
    TableLogo& logo = TableLogo::Get();
    logo.SetProperty("source", "table/logo_gaple");
    logo.SetInfoText("Macau 104");
    logo.SetRule(true, EnumBetRule::AllInFold);
    logo.node.SetPosition(Vec(0, 0.5));

    // The status sets both the place and the value of a stack. A status of 1 puts it at x 0 with
    // chips of 12,500,000 (1250 times 1e4).
    for (const EnumRoomStatus status : {EnumRoomStatus::Free, EnumRoomStatus::VIP, EnumRoomStatus::Premium}) {
        constexpr int count = 10;
        PosChip& stack = Instantiate<PosChip>(Root());
        stack.node.SetPosition(Vec(ToInt(status) - 1, -0.6));
        for (int index = 0; index < count; ++index) {
            Chip& chip = ChipPooler::Get().GetPooledChip(status);
            chip.Idx = index;
            // The order rises with the index, so a later chip is drawn over the earlier ones
            // despite the random scatter.
            chip.SetSortingOrder(index);
            chip.node.SetPosition(stack.Position() + Scatter(0.1) + Vec(0, 0.1));
            chip.SetActive(true);
            stack.AddChip(chip, 1250 * std::pow(1e4, ToInt(status)), count);
        }
    }
    // Bare nodes that serve as the two ends for the chips sent below.
    Node& left = Build("Node { x: -2.6; y: -0.4 }");
    Node& right = Build("Node { x: 2.6; y: -0.4 }");
    ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, Root()).node.SetPosition(Vec(-0.5, -1.4));
    games::AdminSign::Get().SetTarget(Build("Node { x: 0.5; y: -1.4 }"), false);
    // This and the two calls after it start movements together, and the wait of 0.9 picks the
    // moment at which they are seen.
    EnvelopeSign::Get().MoveToTarget(Vec(-2, 0.8), Vec(2, 0.8));
    ChipVipDrawer::Get().DrawChipFromToObject(EnumRoomStatus::Free, 1000, 10, {right}, {left});
    ChipVipDrawer::Get().DrawProfileVip(4, left, right);
    Advance(0.9);
    Shot("table_scenery");
}

TEST_F(TableObjectShots, banners) {
    // The event ends 5000 seconds from now, or 1 hour, 23 minutes and 20 seconds.
    TopEvent::Get().ShowEvent({}, Vec(-4.18, 2), "Double experience weekend", core::UtcNow().addSecs(5000));
    Advance(1.3);
    Shot("table_event");
    // Gives the event banner time to pass before the next objects are shown.
    Advance(4.5);
    SapuBersih::Get().Show(Vec(3, 1), Vec(0, 0.9), Avatars::GetAvatarTexture(9), "3 Sari", 2, "EXTERMINATOR");

    using enum EnumBDaduBet;
    Canvas& canvas = Root().AddChild<Canvas>();
    // Takes a Component, so items of different types can be placed with the same call.
    const auto put = [](Component& item, double x, double y) { item.node.SetPosition(Vec(x, y)); };
    for (int row = 0;
         const BDaduData& bet : {BDaduData{Triple4, 5000}, {Number7, 5000, 30000}, {Big, 2.5e6, 5e6}}) {
        BDaduBetItem& placed = Instantiate<BDaduBetItem>(canvas);
        BDaduBetItem& settled = Instantiate<BDaduBetItem>(canvas, BDaduBetItem::WinTemplate);
        placed.SetBetItem(bet);
        // The dice add up to 7, so of the three bets only Number7 is met. The left item shows the
        // bet as placed, the right one the same bet settled.
        settled.SetBetItem(bet, DiceData{{1, 2, 4}});
        put(placed, -4, -0.9 - 0.5 * row);
        // row goes up in the last call alone, so both items of a bet share a line: -0.9, then -1.4
        // and -1.9.
        put(settled, -1.2, -0.9 - 0.5 * row++);
    }
    CustomToggleGroup& group = canvas.Add<CustomToggleGroup>();
    for (int index = 0; index < 3; ++index) {
        ToggleChipItem& chip = Instantiate<ToggleChipItem>(canvas);
        chip.SetToggle(true, index, 2500 * std::pow(10, index), index == 0, group);
        // The chips are worth 2,500, 25,000 and 250,000, so the limit of 30,000 lies between the
        // second and the third.
        chip.SetInteractable(30000);
        put(chip, 1.8 + 0.7 * index, -1);
        games::ButtonBetItem& button = Instantiate<games::ButtonBetItem>(canvas);
        button.SetValue(chip.Value());
        // Takes over the state of the chip, so SetInteractable on the chip has to come first.
        button.SetInteractable(chip.Interactable());
        put(button, 1.6 + 1.1 * index, -1.8);
    }
    games::BaccaratScoreItem& score = Instantiate<games::BaccaratScoreItem>(canvas);
    score.SetProperty("width", 640);
    score.SetValue({EnumBaccaratBet::betPlayer, EnumBaccaratBet::betPlayer9});
    put(score, 0, -2.5);
    Advance(1);
    Shot("table_board_items");
}
