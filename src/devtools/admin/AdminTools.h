#pragma once

// The developer tools of the developer mode. The ordinary program never calls this, so it carries none of
// them.

namespace devtools {

// Puts the overlay, the log console and the menu's shortcuts over every scene, and lets an administrator's
// seat menu open the suspend dialog.
void InstallAdminTools();

} // namespace devtools
