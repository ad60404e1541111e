#include "program/Wiring.h"

#include "app/start/SplashController.h"
#include "backend/auth/AuthController.h"
#include "backend/recovery/PopupRecovery.h"
#include "games/banker/BankerController.h"
#include "games/gaple/GapleController.h"
#include "games/holdem/TexasController.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "lobby/LobbyLinks.h"
#include "lobby/menu/MenuController.h"
#include "shop/ShopLinks.h"
#include "table/base/AppLinks.h"

namespace program {

void WireModules() {
    shop::FillLinks();
    lobby::FillLinks();
    engine::Scenes& scenes = engine::SceneManager();
    scenes.Register<app::SplashController>(SplashScene);
    scenes.Register<backend::AuthController>(EnumName(app::EnumScene::SceneAuth));
    scenes.Register<lobby::MenuController>(EnumName(app::EnumScene::SceneMenu));
    scenes.Register<games::QiuQiuController>(EnumName(app::EnumScene::SceneQiuQiu));
    scenes.Register<games::QiuQiuController>(EnumName(app::EnumScene::SceneQiuQiuPremium));
    scenes.Register<games::GapleController>(EnumName(app::EnumScene::SceneGaple));
    scenes.Register<games::BQiuController>(EnumName(app::EnumScene::SceneBQiu));
    scenes.Register<games::BCemeController>(EnumName(app::EnumScene::SceneBCeme));
    scenes.Register<games::TexasController>(EnumName(app::EnumScene::SceneTexas));
    backend::PopupRecovery::showSupport = [] {
        core::Call(table::AppLinks::Get().ShowSupport, app::EnumSupportType::general, QString());
    };
}

} // namespace program
