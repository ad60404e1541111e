/*
 * Hooks the suspend dialog into the table's links and puts three tools under the persistent scene
 * node. Each tool is made only while it has no instance, so calling again adds no second one.
 */
#include "devtools/admin/AdminTools.h"

#include "app/ui/popups/PopupManager.h"
#include "devtools/admin/Console.h"
#include "devtools/admin/TestCanvas.h"
#include "devtools/admin/TestInput.h"
#include "devtools/admin/TestLogin.h"
#include "devtools/admin/TestMenu.h"
#include "engine/Engine.h"
#include "table/base/AppLinks.h"

namespace devtools {

void InstallAdminTools(const QUrl& server) {
    TestLogin::startedWith = server;
    // Looks for the canvas when called, so it can be set before the canvas exists.
    table::AppLinks::Get().ShowSuspend = [](const QString& title, const QString& suspectId) {
        if (TestCanvas::Instance)
            app::PopupManager::Get<TestInput>().ShowSuspend(title, suspectId);
    };
    engine::SceneNode& everywhere = engine::SceneManager().Persistent();
    if (!TestCanvas::Instance)
        Instantiate<TestCanvas>(everywhere);
    if (!Console::Instance)
        Instantiate<Console>(everywhere);
    if (!TestMenu::Instance)
        engine::Spawn<TestMenu>(everywhere);
}

} // namespace devtools
