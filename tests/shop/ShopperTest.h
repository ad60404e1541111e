#pragma once

// A returning player in the real menu, who shops with real taps over a connection that a test can break.

#include "backend/ShopVault.h"
#include "engine/Stage.h"
#include "shop/FaultyTransport.h"
#include "shop/notices/PopupTutorial.h"
#include "shop/rewards/PopupReward.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"
#include "table/base/SharedSettings.h"

#include <QQmlContext>
#include <QQuickItem>

class ShopperTest : public AppTest {
public:
    static constexpr double StartChips = 1000;
    // The first pack of the catalogue, to a buyer who is not VIP.
    static constexpr double SmallestPack = 10e6;

    void Arrive(platform::EnumPlatform kind = platform::EnumPlatform::android) {
        platform::Device::Current().kind = kind;
        platform::Settings::SetInt(table::TutorialDoneSetting, 1);
        Restart(transport);
        me = SignIn("Sari", app::EnumLoginType::gp);
        service.SetChips(me, StartChips);
        service.Set(me, "Achievements.init", 1);
        Relaunch();
    }

    void Relaunch() {
        Restart(transport);
        SignInAgain();
        LoadScene(app::EnumScene::SceneMenu);
        Advance(1);
    }

    void TapAndSettle(const QString& id) {
        TapId(id);
        Advance(0.5);
    }

    void OpenShop(app::EnumItemType section = app::EnumItemType::Chip, const QString& channelTab = {}) {
        app::PopupManager::Get<shop::PopupShop>().ShowShop(app::EnumMerchant::None, section);
        Settle();
        if (!channelTab.isEmpty())
            TapId(channelTab);
    }

    // The buy button of the first cell in a section, which must be in view.
    void TapFirstCell(const QString& section = "chipContainer") {
        auto* grid = qobject_cast<QQuickItem*>(engine::FindById(*FindId(section), "cells"));
        Tap(engine::Node::From(engine::FindById(*grid->childItems().first(), "buttonBuy")));
        Advance(0.5);
    }

    // A link of the page in the web view, found by the start of its address.
    void TapLink(const QString& start) {
        QQuickItem* page = FindId("page");
        ASSERT_TRUE(page) << "no page shows";
        for (double y = 0; y < page->height(); y += 20)
            for (double x = 0; x < page->width(); x += 80) {
                QString link;
                QMetaObject::invokeMethod(page, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(double, x),
                                          Q_ARG(double, y));
                if (link.startsWith(start)) {
                    Tap(engine::Engine::Current().GetStage().ToWorld(page->mapToScene({x + 2, y + 2})));
                    return Advance(0.5);
                }
            }
        FAIL() << "no link to " << start.toStdString();
    }

    // Taps through every reward that shows or comes up.
    void CollectRewards() {
        constexpr int mostTaps = 8;
        Advance(0.5);
        for (int taps = 0; app::PopupManager::IsShowing<shop::PopupReward>(); ++taps) {
            ASSERT_LT(taps, mostTaps) << "the reward window stays open";
            Advance(5);
            ASSERT_TRUE(FindId("tapInfoText"));
            TapId("modalButton");
            Advance(1);
        }
    }

    void AwaitReload() { Advance(2.5); }

    std::shared_ptr<FaultyTransport> transport = std::make_shared<FaultyTransport>(service.Transport());
    QString me;
};
