#pragma once

// A signed-in player in a room, with a connection that keeps what is sent and a table that notes what it is
// asked to do.

#include "program/Games.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"
#include "table/popups/TablePopup.h"

struct NotingHost : table::TableHost, table::HandArrangement, table::QiuQiuOptions {
    using TableHost::TableHost;

    void SendEmoji(app::EnumEmoji emoji) override { calls << app::EnumName(emoji); }
    void StopTickSound() override { calls << "StopTickSound"; }
    void PlayerStand() override { calls << "PlayerStand"; }
    void PlayerLeft() override { calls << "PlayerLeft"; }
    void OnHomeClicked() override { calls << "OnHomeClicked"; }
    void ShowHelp() override { calls << "ShowHelp"; }
    void ShowRoomInfo() override { calls << "ShowRoomInfo"; }
    void ShowChatTicker(bool on) override { calls << (on ? "ticker on" : "ticker off"); }
    void HideBet() override { calls << "HideBet"; }
    void ChangeLayout(app::EnumLayout layout) override { calls << app::EnumName(layout); }
    void SetRotateSit(bool on) override { calls << (on ? "rotate on" : "rotate off"); }
    void ChangeCombo(int comboIdx) override { calls << QString("combo %1").arg(comboIdx); }
    int CurrentComboIdx() const override { return 4; }
    app::EnumBetRule CurrentRule() const override { return rule; }

    QStringList calls;
    app::EnumBetRule rule = app::EnumBetRule::NoRule;
};

class TablePopupTest : public UiTest, public FakeTable {
public:
    using Messages = std::vector<protocol::Message>;

    // The games register what they derive from a room, as the program does at its start.
    TablePopupTest() {
        program::RegisterGames(engine::SceneManager());
        user.chips = 2500;
        EnterRoom(app::EnumGameType::QiuQiu, 1000);
    }

    // `base` is the smallest buy-in of every game.
    app::Room& EnterRoom(app::EnumGameType game, double base, const QString& status = "Free") {
        const auto room = backend::PIO::currentRoom = std::make_shared<app::Room>();
        room->game = app::EnumName(game);
        room->status = status;
        room->region = "Macau";
        room->roomid = "1204";
        room->max = 7;
        for (const app::EnumGameType each : app::EnumValues<app::EnumGameType>())
            room->buyIns[each] = base;
        room->buyqiuqiup = base;
        return *room;
    }

    // An empty scene of that name.
    void LoadScene(app::EnumScene scene) {
        engine::SceneManager().Register<engine::Component>(app::EnumName(scene),
                                                           "../tests/engine/EmptyScene.qml");
        engine::SceneManager().Load(app::EnumName(scene));
    }

    template <class T>
    static T& Get() {
        return app::PopupManager::Get<T>();
    }
    // Taps, and lets whatever that opens or closes come to rest.
    void Choose(const QString& id) {
        TapId(id);
        Settle();
    }
    bool Usable(const QString& id) { return FindId(id) && FindId(id)->isEnabled(); }
    bool SeesText(const QString& key) { return Sees(app::SingletonLanguange::Get(key)); }

    app::User& user = app::User::Create(app::EnumLoginType::gp, "7", "Sari", "Dewi");
    NotingHost host{*this};
};
