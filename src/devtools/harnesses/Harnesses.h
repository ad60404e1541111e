#pragma once

// The developer's tables with no room behind them: each opens a game's table with made-up data and drives it
// from the keyboard.

#include <QStringList>

namespace devtools {

// The names that open a harness, in the order in which the help lists them.
QStringList HarnessNames();
// A line for each harness, for the help.
QString HarnessHelp();
// Opens the harness's table in place of the active scene. Throws std::runtime_error for an unknown name.
void OpenHarness(const QString& name);

} // namespace devtools
