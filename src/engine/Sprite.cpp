#include "engine/Sprite.h"

#include "core/Resources.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace engine {

namespace {

struct ArtFile {
    QString path;
    QSizeF size{0, 0};
};

QString Locate(const QString& name) {
    if (name.contains('.'))
        return QFileInfo::exists(core::AssetPath(name)) ? core::AssetPath(name) : QString();
    for (const char* extension : {".svg", ".png", ".jpg"})
        if (QString path = core::AssetPath("art/" + name + extension); QFileInfo::exists(path))
            return path;
    return {};
}

ArtFile Describe(const QString& name) {
    static QHash<QString, ArtFile> known;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;

    ArtFile file{Locate(name)};
    if (file.path.isEmpty())
        qWarning("There is no picture named '%s'", qPrintable(name));
    else if (file.path.endsWith(".svg"))
        file.size = QSvgRenderer(file.path).defaultSize();
    else
        file.size = QImageReader(file.path).size();
    return known[name] = file;
}

} // namespace

bool Sprite::Exists(const QString& name) {
    return !Locate(name).isEmpty();
}

QSizeF Sprite::NaturalSize() const {
    return name.isEmpty() ? pixels.size() : Describe(name).size;
}

bool Sprite::IsRaster() const {
    return name.isEmpty() || !Describe(name).path.endsWith(".svg");
}

QImage Sprite::Render(QSize size) const {
    const QString path = name.isEmpty() ? QString() : Describe(name).path;
    if (path.endsWith(".svg")) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter);
        return image;
    }
    QImage image = path.isEmpty() ? pixels : QImage(path);
    if (image.isNull())
        return {};
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace engine
