#pragma once

// What ships with the program: its version, and where its read-only files are.

#include <QString>

namespace core {

QString Version();

// A file below assets/, such as AssetPath("avatar/07.png").
QString AssetPath(const QString& relative);
// A QML template by its path below src/, such as TemplatePath("app/ui/PopupDialog.qml").
QString TemplatePath(const QString& relative);

} // namespace core
