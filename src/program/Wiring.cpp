/*
 * Registers each scene's class under its name and fills the links between modules. Program's
 * constructor calls this, so the splash is registered before Start loads it by name.
 */
#include "program/Wiring.h"

#include "app/start/SplashController.h"
#include "backend/auth/AuthController.h"
#include "backend/recovery/PopupRecovery.h"
#include "core/Log.h"
#include "lobby/LobbyLinks.h"
#include "lobby/menu/MenuController.h"
#include "rules/Diagnostics.h"
#include "shop/ShopLinks.h"
#include "table/base/AppLinks.h"

namespace program {

void WireModules() {
    rules::DebugLog() = [](const std::string& line) { core::Log() << line.c_str(); };
    shop::FillLinks();
    lobby::FillLinks();
    engine::Scenes& scenes = engine::SceneManager();
    scenes.Register<app::SplashController>(SplashScene);
    scenes.Register<backend::AuthController>(EnumName(app::EnumScene::SceneAuth));
    scenes.Register<lobby::MenuController>(EnumName(app::EnumScene::SceneMenu));
    RegisterGames(scenes);
    // The lambda looks the link up when it is called, not while the modules are being joined.
    backend::PopupRecovery::showSupport = [] {
        core::Call(table::AppLinks::Get().ShowSupport, app::EnumSupportType::general, QString());
    };
}

} // namespace program
