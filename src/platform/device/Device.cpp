/*
 * Holds the one shared Device and finds and tests the data folder.
 */
#include "platform/device/Device.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

Device& Device::Current() {
    static Device device;
    return device;
}

QString Device::DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zorvella";
}

bool Device::PrepareDataFolder(const QString& folder) {
    // Opens a real temporary file, since mkpath also succeeds for an existing folder that can't be
    // written to.
    return QDir().mkpath(folder) && QTemporaryFile(QDir(folder).filePath("probe")).open();
}

} // namespace platform
