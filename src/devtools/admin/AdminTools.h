#pragma once

// The developer tools of the developer mode. The ordinary program never calls this, so it carries none of
// them.

#include <QUrl>

namespace devtools {

// Puts the overlay, the log console and the menu's shortcuts over every scene, and lets an administrator's
// seat menu open the suspend dialog. `server` is the zorvella-server that the program plays on, if any.
void InstallAdminTools(const QUrl& server = {});

} // namespace devtools
