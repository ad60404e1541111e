#include "engine/Sprite.h"

#include "core/Resources.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtEndian>

#include <future>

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

// A PNG is read by Qt's own reader at once. Left to find the reader itself, Qt first asks every installed
// format whether it takes the file, which loads all of their libraries: milliseconds that the first frame
// would wait for.
void NameFormat(QImageReader& reader, const QString& path) {
    if (path.endsWith(".png")) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
}

// In the form that the renderer draws fastest.
QImage Drawable(QImage image) {
    if (!image.isNull())
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage Read(const QString& path) {
    QImageReader reader(path);
    NameFormat(reader, path);
    return Drawable(reader.read());
}

// Pictures being read on threads of their own, by path, until the first Render of each takes it.
struct Ahead {
    QMutex mutex;
    QHash<QString, std::shared_future<QImage>> pictures;
};

Ahead& Pending() {
    static Ahead ahead;
    return ahead;
}

QImage ReadOrTake(const QString& path) {
    std::shared_future<QImage> pending;
    {
        Ahead& ahead = Pending();
        const QMutexLocker lock(&ahead.mutex);
        pending = ahead.pictures.take(path);
    }
    return pending.valid() ? pending.get() : Read(path);
}

// The size that an SVG file's root gives in whole pixels, read without parsing the drawing, which costs the
// first visit to a table of domino tiles several milliseconds; empty where the root gives it otherwise, in
// other units or as a fraction, which the renderer converts.
QSizeF DeclaredSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.name() != u"svg")
        return {};
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto pixels = [&attributes](QLatin1StringView name) {
        QStringView value = attributes.value(name).trimmed();
        if (value.endsWith(u"px"))
            value.chop(2);
        bool whole = false;
        const int number = value.toInt(&whole);
        return whole && number > 0 ? number : 0;
    };
    const int width = pixels(QLatin1StringView("width")), height = pixels(QLatin1StringView("height"));
    return width > 0 && height > 0 ? QSizeF(width, height) : QSizeF();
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
    QImageReader reader(path);
    NameFormat(reader, path);
    return reader.size();
}

ArtFile Describe(const QString& name) {
    static QHash<QString, ArtFile> known;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;

    ArtFile file{Locate(name)};
    if (file.path.isEmpty())
        qWarning("There is no picture named '%s'", qPrintable(name));
    else if (file.path.endsWith(".svg")) {
        file.size = DeclaredSize(file.path);
        if (file.size.isEmpty())
            file.size = QSvgRenderer(file.path).defaultSize();
    } else {
        file.size = PixelSize(file.path);
    }
    return known[name] = file;
}

} // namespace

void Sprite::ReadAhead(const QStringList& names) {
    for (const QString& name : names)
        if (const QString path = Describe(name).path; !path.isEmpty() && !path.endsWith(".svg")) {
            Ahead& ahead = Pending();
            const QMutexLocker lock(&ahead.mutex);
            if (!ahead.pictures.contains(path))
                ahead.pictures.insert(path, std::async(std::launch::async, Read, path).share());
        }
}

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
    const QImage image = path.isEmpty() ? Drawable(pixels) : ReadOrTake(path);
    if (image.isNull())
        return {};
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace engine
