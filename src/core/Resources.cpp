#include "core/Resources.h"

#include <QDir>
#include <QFileInfo>

namespace core {

namespace {

// Beside the program in a build folder, one level above it when installed.
const QString& ResourceFolder() {
    static const QString folder = [] {
        const QDir program = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).dir();
        return QDir::cleanPath(
            program.filePath(program.exists("share/zorvella") ? "share/zorvella" : "../share/zorvella"));
    }();
    return folder;
}

} // namespace

QString Version() {
    return ZORVELLA_VERSION;
}

QString AssetPath(const QString& relative) {
    return ResourceFolder() + "/assets/" + relative;
}

QString TemplatePath(const QString& relative) {
    return ResourceFolder() + "/qml/" + relative;
}

} // namespace core
