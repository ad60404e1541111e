#pragma once

// The folder that holds everything a service keeps, locked for as long as the service runs.

#include <QJsonObject>
#include <QLockFile>

#include <memory>

namespace service {

class DataFolder {
public:
    // With an empty path nothing is kept on disk. Throws ServiceFailure when another service has the folder.
    explicit DataFolder(const QString& path);

    // Empty when nothing is kept on disk.
    QString DatabasePath() const { return File("service.sqlite"); }
    // What every token and shared secret derives from; made on the first start.
    QString LoadSecret() const;
    // The operator's settings.json, when there is one.
    QJsonObject LoadSettings() const;

private:
    QString File(const QString& name) const { return path.isEmpty() ? QString() : path + '/' + name; }

    QString path;
    std::unique_ptr<QLockFile> lock;
};

} // namespace service
