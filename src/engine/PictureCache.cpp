#include "engine/PictureCache.h"

#include <QPainter>
#include <QQuickWindow>

#include <array>
#include <span>

namespace engine {

namespace {

// Up to this size the plain picture is kept for the next tint. Larger ones would crowd out everything else.
constexpr int LargestRetintedPixels = 256 * 256;
constexpr QRgb White = 0xffffffff;

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Tinted(QImage image, QRgb tint) {
    // Each channel's products, looked up rather than worked out again for every pixel of a backdrop.
    std::array<std::array<uchar, 256>, 3> scaled{};
    for (int value = 0; value < 256; ++value) {
        scaled[0][value] = uchar(value * qRed(tint) / 255);
        scaled[1][value] = uchar(value * qGreen(tint) / 255);
        scaled[2][value] = uchar(value * qBlue(tint) / 255);
    }
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = qRgba(scaled[0][qRed(pixel)], scaled[1][qGreen(pixel)], scaled[2][qBlue(pixel)],
                          qAlpha(pixel));
    return image;
}

QImage Rounded(const QImage& source, int radius) {
    QImage image = Blank(source.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(source);
    const double corner = std::min({radius * 2, source.width(), source.height()}) / 2.0;
    painter.drawRoundedRect(image.rect(), corner, corner);
    return image;
}

QImage Tiled(const QImage& source, QSize size) {
    QImage image(size, source.format());
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), source);
    return image;
}

// Keeps the corners, and stretches the edges and the middle.
QImage Sliced(const QImage& source, QSize size, int border) {
    const auto cuts = [border](int length, int least) {
        const int edge = std::min(border, (length - least) / 2);
        return std::array{0, edge, length - edge, length};
    };
    const auto cell = [](const auto& xs, const auto& ys, int x, int y) {
        return QRect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
    };
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (const QRect to = cell(cuts(size.width(), 0), cuts(size.height(), 0), x, y); !to.isEmpty())
                painter.drawImage(to, source, cell(cuts(source.width(), 1), cuts(source.height(), 1), x, y));
    return image;
}

QString KeyOf(const PictureRequest& r) {
    return r.sprite.Key() + QString::asprintf("|%d,%d,%d,%d,%d,%d,%d,%x", r.size.width(), r.size.height(),
                                              static_cast<int>(r.fit), r.sourceSize.width(),
                                              r.sourceSize.height(), r.border, r.radius, r.tint);
}

} // namespace

QSGTexture* Raster::Texture(QQuickWindow& window) {
    if (!texture)
        texture.reset(window.createTextureFromImage(image));
    return texture.get();
}

std::shared_ptr<Raster> PictureCache::Get(const PictureRequest& request) {
    const QString key = KeyOf(request);
    if (const auto found = entries.find(key); found != entries.end()) {
        found->lastUse = ++uses;
        return found->raster;
    }
    auto raster = std::make_shared<Raster>(Draw(request));
    entries.insert(key, {raster, ++uses});
    return raster;
}

QImage PictureCache::Draw(const PictureRequest& request) {
    using Fit = PictureRequest::Fit;
    if (request.tint != White) {
        PictureRequest plain = request;
        plain.tint = White;
        // A large plain picture is not kept for its tints, but one that is on screen anyway is tinted as
        // it is, rather than read from its file again (the loading overlay's backdrop over the menu's).
        const bool large = request.size.width() * request.size.height() > LargestRetintedPixels;
        if (const auto found = entries.find(KeyOf(plain)); large && found != entries.end())
            return Tinted(found->raster->Image(), request.tint);
        return Tinted(large ? Draw(plain) : Get(plain)->Image(), request.tint);
    }

    QImage image;
    if (request.fit == Fit::Stretch) {
        image = request.sprite.Render(request.size);
    } else if (request.fit == Fit::Crop) {
        const QSize cover =
            request.sprite.NaturalSize().toSize().scaled(request.size, Qt::KeepAspectRatioByExpanding);
        const QSize spare = (cover - request.size) / 2;
        image = request.sprite.Render(cover).copy({QPoint(spare.width(), spare.height()), request.size});
    } else if (const QImage source = Get({request.sprite, request.sourceSize})->Image(); !source.isNull()) {
        image = request.fit == Fit::Tile ? Tiled(source, request.size)
                                         : Sliced(source, request.size, request.border);
    }
    return request.radius > 0 && !image.isNull() ? Rounded(image, request.radius) : image;
}

// Pictures fall out of use without a word, as a scene that goes takes its pieces with it, so every trim
// counts what is unused; only a count above the budget sorts.
void PictureCache::Trim() {
    if (UnusedBytes() <= UnusedBudgetBytes)
        return;
    std::vector<std::pair<quint64, QString>> unused;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        if (entry->raster.use_count() == 1)
            unused.emplace_back(entry->lastUse, entry.key());
    std::ranges::sort(unused, std::greater());

    qsizetype kept = 0;
    for (const auto& [lastUse, key] : unused)
        if ((kept += entries[key].raster->Image().sizeInBytes()) > UnusedBudgetBytes)
            entries.remove(key);
}

qsizetype PictureCache::UnusedBytes() const {
    qsizetype bytes = 0;
    for (const Entry& entry : entries)
        if (entry.raster.use_count() == 1)
            bytes += entry.raster->Image().sizeInBytes();
    return bytes;
}

} // namespace engine
