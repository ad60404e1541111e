/*
 * Gives the social popup tests a common start. Signing in and creating the connection happen once
 * for each test; EnterMenu or EnterTable then loads a bare scene, and Place or Get supplies the
 * view to be tapped. Helpers that change user leave open views as they are, so a test has to load
 * or show them again.
 */
#pragma once

// A signed-in player with a real service behind them, in an empty menu or at an empty table whose connection
// keeps what is sent.

#include "app/model/Levels.h"
#include "support/AppTest.h"
#include "support/FakeConnection.h"
#include "table/base/AppLinks.h"
#include "table/popups/social/friends/PanelSocial.h"

#include <QQmlEngine>

class SocialTest : public AppTest {
public:
    using Messages = std::vector<protocol::Message>;

    // The links are shared by the whole process, and tests put lambdas in them that refer to their
    // own locals. Left in place, they would reach into the next test.
    ~SocialTest() override { links = {}; }

    void EnterMenu() { LoadEmpty(app::EnumScene::SceneMenu); }
    // Each call makes a new current room but keeps the connection, so messages from before stay in
    // its list. The game remains QiuQiu whatever the scene; a test that needs another sets it.
    app::Room& EnterTable(app::EnumScene scene = app::EnumScene::SceneQiuQiu) {
        LoadEmpty(scene);
        backend::PIO::gameConnection = connection;
        backend::PIO::currentRoom =
            std::make_shared<app::Room>(app::Room{.roomid = "1204",
                                                  .game = "QiuQiu",
                                                  .status = "VIP",
                                                  .region = "Macau",
                                                  .level = 2,
                                                  .buyIns = {{app::EnumGameType::QiuQiu, 1000}}});
        return *backend::PIO::currentRoom;
    }

    template <class T>
    T& Place() {
        // One frame runs before the object is handed out.
        T& placed = engine::Instantiate<T>(Root());
        Frames(1);
        return placed;
    }
    template <class T>
    static T& Get() {
        return app::PopupManager::Get<T>();
    }
    // Taps, and lets whatever that slides, opens or asks for come to rest.
    void Choose(const QString& id) {
        TapId(id);
        Rest();
    }
    // The extra tenth of a second carries the clock safely past the end of a slide.
    void Rest() { Advance(table::SlideSeconds + 0.1); }

    template <class... Values>
    bool SeesText(const QString& key, const Values&... values) {
        return Sees(app::SingletonLanguange::Get(key, values...));
    }
    void SetLevel(int level) { user.exp = app::Levels::ExpMinByCurrentLevel(level); }
    void MakeVip() { user.vipDate = core::UtcNow().addDays(1); }
    // Bob with "pending" becomes the id "fbBob" and the text "Bob~Rookie~7~pending~0~". Owner 0
    // means that the other player asked, 1 that this one did.
    app::Friend& AddEntry(const QString& name, const QString& status = "accepted", int owner = 0) {
        return user.friends.emplace_back("fb" + name,
                                         app::Format("{0}~Rookie~7~{1}~{2}~", name, status, owner));
    }

    // Members are initialised in this order, so the sign-in has run before User::Instance is
    // dereferenced.
    const QString me = SignIn("Ann");
    app::User& user = *app::User::Instance;
    table::AppLinks& links = table::AppLinks::Get();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();

private:
    void LoadEmpty(app::EnumScene scene) {
        // Registers an empty scene under the real one's name, so none of the real scene's content
        // is loaded. The path is relative to the working directory.
        engine::SceneManager().Register<engine::Component>(app::EnumName(scene),
                                                           "../tests/engine/EmptyScene.qml");
        LoadScene(scene);
    }
};
