#include "engine/Sprite.h"

#include "core/Resources.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtEndian>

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

// The size that the root element gives in whole pixels, read without parsing the drawing; otherwise the
// renderer's own reading of the whole file.
QSizeF SvgSize(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&file);
        if (reader.readNextStartElement() && reader.name() == u"svg") {
            bool wide = false, high = false;
            const int width = reader.attributes().value("width").toInt(&wide);
            const int height = reader.attributes().value("height").toInt(&high);
            if (wide && high && width > 0 && height > 0)
                return QSizeF(width, height);
        }
    }
    return QSvgRenderer(path).defaultSize();
}

// A PNG file names its size in its first chunk, which comes right after its signature; any other picture is
// measured by its reader.
QSizeF PixelSize(const QString& path) {
    constexpr char Signature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    constexpr qsizetype SignatureSize = sizeof(Signature) - 1;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(SignatureSize + 8);
        if (head.size() == SignatureSize + 8 && head.startsWith(QByteArrayView(Signature, SignatureSize))) {
            const auto* size = reinterpret_cast<const uchar*>(head.constData() + SignatureSize);
            const quint32 width = qFromBigEndian<quint32>(size);
            const quint32 height = qFromBigEndian<quint32>(size + 4);
            constexpr quint32 Largest = 1U << 30;
            if (width > 0 && height > 0 && width <= Largest && height <= Largest)
                return QSizeF(width, height);
        }
    }
    return QImageReader(path).size();
}

ArtFile Describe(const QString& name) {
    static QHash<QString, ArtFile> known;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;

    ArtFile file{Locate(name)};
    if (file.path.isEmpty())
        qWarning("There is no picture named '%s'", qPrintable(name));
    else if (file.path.endsWith(".svg"))
        file.size = SvgSize(file.path);
    else
        file.size = PixelSize(file.path);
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
