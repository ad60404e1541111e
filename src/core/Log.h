#pragma once

// The debug log. It carries internal conditions only; what a player must know goes on screen.

#include <QDebug>

namespace core {

// Use as `Log() << "text" << value`. Silent while the log is switched off.
QDebug Log();
// The same for conditions that should not occur, such as a malformed message.
QDebug LogError();

void SetLogEnabled(bool enabled);
// Keeps the log on whatever SetLogEnabled is told later.
void KeepLogEnabled();

} // namespace core
