#pragma once

// Pictures as they appear on screen (sized, tinted, masked), each drawn once and shared. Engine-internal.

#include "engine/Sprite.h"

#include <QHash>
#include <QSGTexture>

#include <memory>

class QQuickWindow;

namespace engine {

// All lengths are in device pixels.
struct PictureRequest {
    enum class Fit { Stretch, Crop, Tile, Slice };

    Sprite sprite;
    QSize size;
    Fit fit = Fit::Stretch;
    // For Tile and Slice: the size of the picture that is repeated or cut up.
    QSize sourceSize;
    int border = 0;
    int radius = 0;
    QRgb tint = 0xffffffff;
};

class Raster {
public:
    explicit Raster(QImage image) : image(std::move(image)) {}

    const QImage& Image() const { return image; }
    QSGTexture* Texture(QQuickWindow& window);

private:
    QImage image;
    std::unique_ptr<QSGTexture> texture;
};

class PictureCache {
public:
    // What the pictures that nothing shows may take, kept for the next time that they are asked for.
    static constexpr qsizetype UnusedBudgetBytes = 6 << 20;

    std::shared_ptr<Raster> Get(const PictureRequest& request);
    // Drops the least recently used pictures that nothing shows, down to the budget.
    void Trim();
    qsizetype UnusedBytes() const;
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::shared_ptr<Raster> raster;
        quint64 lastUse;
    };

    QImage Draw(const PictureRequest& request);

    QHash<QString, Entry> entries;
    quint64 uses = 0;
};

} // namespace engine
