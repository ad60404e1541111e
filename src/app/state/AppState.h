#pragma once

// The one place that knows all the static state of the app's configuration, model and texts.

namespace app {

// Back to how a run begins: nobody signed in, the default configuration and level table, no achievement
// definitions, no texts loaded. Stored settings stay. Signing out needs User::Destroy alone, since the
// configuration is fetched only once per run.
void ResetAppState();

} // namespace app
