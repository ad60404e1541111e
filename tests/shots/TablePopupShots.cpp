/*
 * Photographs the table's popups, the top bar and the mini game, once per language. The fixture
 * sets the language, a QiuQiu room, the player's chips and an empty table; each test then shows a
 * popup, lets time pass and takes a picture. TakeAlone reloads the scene afterwards so that popups
 * do not pile up, while Take leaves everything standing for the next step. Room, chips and the
 * static PIO flags outlast such a reload, so the tests change them back themselves where a later
 * picture depends on them.
 */
#include "core/Random.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "games/banker/PopupBandar.h"
#include "games/bdadu/PopupBuyBDadu.h"
#include "protocol/tables/Common.h"
#include "shots/Backdrops.h"
#include "support/TablePopupTest.h"
#include "table/miniceme/MiniGameController.h"
#include "table/objects/seats/GameProfile.h"
#include "table/popups/PopupAdmin.h"
#include "table/popups/PopupBuyIn.h"
#include "table/popups/PopupBuyShop.h"
#include "table/popups/PopupCardMode.h"
#include "table/popups/PopupCombo.h"
#include "table/popups/PopupCus.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupLayout.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupRule.h"
#include "table/popups/PopupSetting.h"
#include "table/popups/PopupStand.h"
#include "table/topbar/UIController.h"

using namespace protocol::literals;

using namespace table;
using games::PopupBandar;
using games::PopupBuyBaccarat;

namespace common = protocol::common;

namespace {

// Every picture is taken in both languages; the Indonesian ones have the largest amounts.
struct TablePopupShots : TablePopupTest, testing::WithParamInterface<EnumLanguange> {
    // The language comes first, before anything with text is built. `base` already has its value
    // here, since member initialisers run before this body: in English the player gets 3.7 *
    // 50,000 = 185,000 chips.
    TablePopupShots() {
        SingletonLanguange::InitLanguage(GetParam());
        EnterRoom(EnumGameType::QiuQiu, base, "VIP").level = ToInt(EnumLevel::Intermediate);
        user.chips = 3.7 * base;
        ShowTable(EnumScene::SceneQiuQiu);
    }

    void ShowTable(EnumScene scene) {
        LoadScene(scene);
        Build(EmptyTable);
    }
    // Time passes before the picture, so `after` must cover whatever should have finished moving
    // by then. The language's name ends the file name, which keeps the two runs from overwriting
    // each other.
    void Take(const QString& name, double after = 0.3) {
        Advance(after);
        Shot("table_" + name + '_' + EnumName(GetParam()));
    }
    // Takes the picture, and clears the table for the next.
    void TakeAlone(const QString& name, double after = 0.3) {
        // The table that comes back is QiuQiu's, whichever room was entered last.
        Take(name, after);
        ShowTable(EnumScene::SceneQiuQiu);
    }

    // The unit for the amounts in these tests, so that one script gives sums fitting either
    // language.
    double base = GetParam() == EnumLanguange::id ? 125e12 : 50e3;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, TablePopupShots, testing::Values(EnumLanguange::en, EnumLanguange::id));

TEST_P(TablePopupShots, buying) {
    Get<PopupBuyIn>().Show(1);
    TakeAlone("buy_in");
    Get<PopupBuyBaccarat>().ShowCashOut(3 * base);
    Settle();
    TapId("buttonBuy");
    TakeAlone("cash_out");
    Get<PopupBuyBaccarat>().TestBuyPlayer(base / 2, base, 10 * base, 0);
    TakeAlone("buy_in_short");
    Get<PopupBandar>().ShowDealer(base, 8 * base);
    TakeAlone("dealer");
    // Static, so it holds for both banker pictures below and has to be switched off again after
    // them.
    PIO::userHasTurn = true;
    Get<PopupBandar>().ShowBuy(-1);
    TakeAlone("banker_top_up_in_round");
    Get<PopupBandar>().ShowCash(3 * base);
    TakeAlone("banker_cash_out_in_round");
    PIO::userHasTurn = false;
    // A seat's top-up offers the whole ladder, and a full seat hears the room's refusal.
    EnterRoom(EnumGameType::BDadu, base, "VIP");
    // At 20 * base, 1,000,000 in English, the player has far more than the 3.7 * base of the other
    // pictures.
    user.chips = 20 * base;
    Get<games::bdadu::PopupBuyBDadu>().ShowBuy(0);
    TakeAlone("top_up");
    PopupManager::EPopupDialog().OKDialog(
        {}, "Information", "Top-up refused: your seat already holds as many chips as this table allows");
    TakeAlone("top_up_full");
    // Reloading the scene does not undo the BDadu room or its chips, and the rebuy popup is handed
    // the current room, so both are restored first.
    EnterRoom(EnumGameType::QiuQiu, base, "VIP").level = ToInt(EnumLevel::Intermediate);
    user.chips = 3.7 * base;
    Get<PopupRebuy>().Show(PIO::currentRoom, 9, [] {});
    TakeAlone("rebuy", 3);
    // The two language runs share the item types between them: VIP in Indonesian, chips in
    // English.
    Get<PopupBuyShop>().Show(GetParam() == EnumLanguange::id ? EnumItemType::Vip : EnumItemType::Chip, {});
    TakeAlone("buy_shop");
}

TEST_P(TablePopupShots, choosers) {
    Get<PopupCardMode>().Show();
    TakeAlone("card_mode");
    Get<PopupLayout>().Show(EnumLayout::simple, {});
    TakeAlone("layout");
    // Set before the popup is shown, so that it opens on this rule.
    host.rule = EnumBetRule::AllInFold;
    Get<PopupRule>().Show({});
    TakeAlone("rule");
    Get<PopupCus>().Show();
    TakeAlone("cus_notice");
    Get<PopupEmoji>().Show();
    TakeAlone("emoji");
    Get<PopupCombo>().Show(
        {{true, 0, "SIX DEVIL", 7}, {false, 0, "98", 4}, {false, 0, "86", 1}, {false, 0, "52", 2}});
    TakeAlone("combo");
}

TEST_P(TablePopupShots, bar) {
    UIController& bar = Instantiate<UIController>(Root());
    bar.SetAdminPanel(true, 412);
    bar.ShowHideButtonAdmin(true);
    Get<PopupStand>().Show({});
    TapId("toggleMenu");
    // Take and not TakeAlone: `bar` is used again below, and a reload would clear away the scene
    // it was instantiated in.
    Take("bar");
    PIO::userSitNo = 1;
    bar.OnHomeClicked();
    TakeAlone("exit_room");
    Get<PopupAdmin>().Show();
    Take("admin_event");
}

TEST_P(TablePopupShots, settings) {
    Get<PopupSetting>().Show();
    Take("settings");
    TapId("btnSound");
    TapId("toggleSound4");
    Take("settings_sound");
    TapId("btnBack");
    TapId("btnLanguange");
    Take("settings_language");
    // The same popup is shown once more, now over the menu scene and its backdrop instead of a
    // table.
    LoadScene(EnumScene::SceneMenu);
    Build("Picture { anchors.fill: parent; source: 'menu/backdrop' }");
    Get<PopupSetting>().Show();
    Take("settings_menu");
}

TEST_P(TablePopupShots, miniCeme) {
    // A fixed seed makes the random draws repeat from run to run; each language has its own.
    core::Random::Shared().Seed(ToInt(GetParam()) + 2);
    GameProfile::Get().Refresh(false);
    MiniGameController& game = MiniGameController::Get();
    game.ShowMiniCeme();
    Take("miniceme_greeting", 1.1);
    TapId("button2");
    TapId("button2");
    game.ReceiveCards(
        protocol::Build<common::MiniGameTiles>("tile"_f = -1, "tile"_f = -1, "tile"_f = -1, "tile"_f = -1));
    Take("miniceme_stake", 1.2);
    TapId("button2");
    // The result must add up: if BetMax were 1,000, the message would report 2,000 won and a
    // balance after of the player's chips plus 2,000.
    const double won = 2 * PIO::currentRoom->BetMax();
    game.ReceiveGameResult(protocol::Build<common::MiniGame>(
        true, "dealer's value"_f = 0, "player's value"_f = 9, "won"_f = won, "balance before"_f = user.chips,
        "balance after"_f = user.chips + won, "dealer's tile"_f = 8, "dealer's tile"_f = 19,
        "player's tile"_f = 12, "player's tile"_f = 2));
    Take("miniceme_result", 5.8);

    game.HideMiniCeme(false);
    Advance(3);
    // Changed while the game is hidden, so that the next ShowMiniCeme already finds it.
    PIO::isMobile = false;
    game.ShowMiniCeme();
    Advance(0.6);
    TapId("button2");
    TapId("button0");
    Take("miniceme_web");
}
