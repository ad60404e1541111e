/*
 * Drives a chooser in QML through its properties: a request stores its callback and opens the
 * chooser, and the `chosen` signal hands back a local path.
 */
#include "platform/gallery/GalleryChooser.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

void GalleryChooser::OnCreated() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    SetProperty("folder", QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath()));
    // The callback is taken out before it runs, so it can make a new request without losing that
    // one's callback.
    Listen("chosen(QString)",
           [this](const QString& url) { core::Call(std::exchange(onChosen, {}), QUrl(url).toLocalFile()); });
}

void GalleryChooser::GetImageFromGallery(const QString& title, std::function<void(const QString&)> onPicked) {
    onChosen = std::move(onPicked);
    SetProperty("title", title);
    SetProperty("open", true);
}

QImage GalleryChooser::LoadImageAtPath(const QString& path, int maxSize) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // With a limit of 1000, 4000x3000 becomes 1000x750, and 4000x1 becomes 1000x1 because
    // expandedTo keeps the height from reaching 0. Smaller pictures aren't enlarged.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > maxSize)
        reader.setScaledSize(size.scaled(maxSize, maxSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

} // namespace platform
