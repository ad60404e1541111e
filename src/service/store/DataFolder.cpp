/*
 * Claims a folder for one running service by taking a lock file in it, then reads the secret and
 * the settings kept there. An empty path skips the disk: no lock, a fresh secret, empty settings.
 */
#include "service/store/DataFolder.h"

#include "protocol/Secrets.h"
#include "service/Errors.h"

#include <QDir>
#include <QJsonDocument>

namespace service {

DataFolder::DataFolder(const QString& folder) : path(folder) {
    if (path.isEmpty())
        return;
    // The result goes unchecked because a folder that could not be made shows up as a failed lock
    // below.
    QDir().mkpath(path);
    lock = std::make_unique<QLockFile>(File("service.lock"));
    // A lock is stale when its process has died, never by its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock())
        return;
    throw ServiceFailure(lock->error() == QLockFile::LockFailedError
                             ? "The data folder " + path + " is in use by another Zorvella."
                             : "Cannot write to the data folder " + path + ".");
}

QString DataFolder::LoadSecret() const {
    return path.isEmpty() ? protocol::MakeSecret() : protocol::LoadOrMakeSecret(File("service.key"));
}

QJsonObject DataFolder::LoadSettings() const {
    QFile file(File("settings.json"));
    if (path.isEmpty() || !file.exists())
        return {};
    // An unopenable file, broken JSON and a top-level array all end in the same failure below.
    const QJsonDocument json =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!json.isObject())
        throw ServiceFailure("The settings in " + file.fileName() + " are not a readable JSON object.");
    return json.object();
}

} // namespace service
