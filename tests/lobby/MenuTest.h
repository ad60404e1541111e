#pragma once

// The whole app with a player in the menu.

#include "app/model/Levels.h"
#include "app/ui/loading/SingletonLoading.h"
#include "backend/StaticObject.h"
#include "lobby/menu/MenuController.h"
#include "program/Wiring.h"
#include "support/AppTest.h"

namespace lobby {

class MenuTest : public AppTest {
public:
    // A player who has been here before, so that nothing is due on arrival.
    void SignInRegular(const QString& name = "Ann", double chips = 5e6,
                       EnumLoginType provider = EnumLoginType::fb) {
        me = SignIn(name, provider);
        service.SetChips(me, chips);
        service.SetGolds(me, 0);
        service.Set(me, "Achievements.init", 1);
        Settings::SetInt("NoReview" + me, 1);
    }

    void EnterMenu() {
        if (me.isEmpty())
            SignInRegular();
        LoadScene(EnumScene::SceneMenu);
        Settle();
    }

    // Until that scene is up and no longer covered.
    void Reach(EnumScene scene) {
        ASSERT_TRUE(AwaitScene(scene));
        ASSERT_TRUE(AdvanceUntil([] { return !SingletonLoading::Get().IsActive(); }));
        Advance(1);
    }

    void StartAnew(const QString& name) {
        SceneManager().Load(program::SplashScene);
        Reach(EnumScene::SceneAuth);
        Push("btnContinue");
        MakeProfile(name);
    }
    void MakeProfile(const QString& name) {
        Advance(1);
        Push("btnFacebook");
        // The chooser opens only once the sign-in buttons have slid away.
        ASSERT_TRUE(AdvanceUntil([this] { return FindId("inputName"); }));
        Settle();
        Type(name);
        Push("btnCreate");
        Reach(EnumScene::SceneMenu);
        CollectReward();
        me = User::Instance->connectId;
    }

    void SetLevel(int level) { service.SetExperience(me, Levels::ExpMinByCurrentLevel(level) + 1); }

    // Each taps, and lets a popup open or close.
    void Push(const QString& id) {
        TapId(id);
        Settle();
    }
    void Choose(const QString& text) {
        TapText(text);
        Settle();
    }
    // With no time passing, so that a request which the click starts is still unanswered.
    void ClickAtOnce(const QString& id) { QMetaObject::invokeMethod(FindId(id), "clicked"); }
    void ChooseGame(EnumGameType game) {
        for (QQuickItem* item : VisibleItems())
            if (item->inherits("QQuickAbstractButton") && item->property("gameType") == EnumName(game))
                return Tap(Node::From(item)), Settle();
        ADD_FAILURE() << "No tile for " << EnumName(game);
    }

    // Taps through every step of the reward window.
    void CollectReward() {
        const QString invitation = SingletonLanguange::Get("Generic003");
        ASSERT_TRUE(AwaitText(invitation));
        do
            Choose(invitation);
        while (FindId("modalButton") && AwaitText(invitation));
    }

    bool SeesKey(const QString& key) { return Sees(SingletonLanguange::Get(key)); }
    // Null when the app knows no such room.
    static RoomPtr QiuQiuRoom(EnumRoomStatus status, int level) {
        for (const RoomPtr& room : backend::StaticObject::GetBaseRoom(EnumGameType::QiuQiu))
            if (room->status == EnumName(status) && room->level == level)
                return room;
        return {};
    }

    QString me;
};

} // namespace lobby
