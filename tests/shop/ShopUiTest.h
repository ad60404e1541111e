/*
 * Builds a small scene, gives its two amounts steppers, and offers its items to the windows as
 * targets for flying rewards and for the tour. Tests fetch a window through Get, set the user's
 * fields and replace links as they need.
 */
#pragma once

// A stage with a signed-in player, no services, and a strip that stands in for the menu's profile bar.

#include "app/model/User.h"
#include "backend/PIO.h"
#include "shop/MenuLinks.h"
#include "support/UiTest.h"
#include "table/objects/common/StepperText.h"

class ShopUiTest : public UiTest {
public:
    ShopUiTest() {
        Build(R"(Picture {
            anchors.fill: parent; source: "menu/backdrop"
            Avatar { id: portrait; x: 20; y: 10 }
            Amount { id: chips; x: 320; y: 26; width: 300; size: 26 }
            Amount { id: golds; x: 660; y: 26; width: 220; size: 26; currency: "gold" }
            IconButton { id: settings; x: 1208; y: 640; iconName: "settings" }
        })");
        const auto find = [this](const QString& id) { return engine::Node::From(FindId(id)); };
        engine::Node* chips = find("chips");
        engine::Node* golds = find("golds");
        // Holds plain pointers into the scene built above, so these targets are good only while it
        // stands.
        const shop::RewardTargets rewards{chips, golds, find("portrait"), &chips->Add<table::StepperText>(),
                                          &golds->Add<table::StepperText>()};
        const shop::TourTargets tour{
            .btnProfile = find("portrait"), .profileContainer = chips, .btnSetting = find("settings")};
        links = {.FindRewardTargets = [rewards] { return rewards; },
                 .FindTourTargets = [tour] { return tour; }};
    }
    // The links are one shared object. Without this reset, the next test would inherit lambdas
    // that point into a scene already gone.
    ~ShopUiTest() override { links = {}; }

    template <class T>
    static T& Get() {
        return app::PopupManager::Get<T>();
    }

    backend::PIO pio;
    shop::MenuLinks& links = shop::MenuLinks::Get();
    app::User& user = app::User::Create(app::EnumLoginType::gp, "7", "Sari", "Dewi", "sari@example.org");
};
