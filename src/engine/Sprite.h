#pragma once

// A picture as a value: the name of a shipped one, or pixels that were downloaded or captured.

#include <QImage>
#include <QString>
#include <QStringList>

namespace engine {

class Sprite {
public:
    Sprite() = default;
    // "tiles/07" is assets/art/tiles/07.svg, .png or .jpg. A name with an extension is a path below assets/.
    Sprite(QString name) : name(std::move(name)) {}
    Sprite(const char* name) : name(name) {}
    Sprite(QImage pixels) : pixels(std::move(pixels)) {}

    static bool Exists(const QString& name);
    // Starts reading these shipped pictures, each on a thread of its own, so that the first Render of
    // each, on the main thread, finds it read. Meant for what the first frame shows.
    static void ReadAhead(const QStringList& names);

    bool IsEmpty() const { return name.isEmpty() && pixels.isNull(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool operator==(const Sprite& other) const {
        return name == other.name && pixels.cacheKey() == other.pixels.cacheKey();
    }

    const QString& Name() const { return name; }
    // Tells sprites apart in caches.
    QString Key() const { return pixels.isNull() ? name : "#" + QString::number(pixels.cacheKey()); }
    QSizeF NaturalSize() const;
    // Pixels, as opposed to drawn shapes: drawing it larger than its own size adds no detail.
    bool IsRaster() const;
    // The picture stretched to that many pixels. Not cached.
    QImage Render(QSize size) const;

private:
    QString name;
    QImage pixels;
};

} // namespace engine
