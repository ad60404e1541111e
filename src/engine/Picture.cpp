/*
 * Shows a sprite through the scene graph. A change of property, size, visibility or stage
 * resolution asks for an update, and updatePaintNode then finds the rectangle to paint, takes a
 * raster of matching pixel size from the stage's cache and hands its texture to the image node.
 * Plain tiling goes through Repeat, a partial radial fill through Sector, and a partial straight
 * fill only trims the rectangles with Part. The tint's colour is part of the raster request, while
 * its alpha becomes the node's opacity.
 */
#include "engine/Picture.h"

#include "engine/Engine.h"
#include "engine/Stage.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>

namespace engine {

namespace {

// Keeps the texture alive for as long as the scene graph draws it.
struct PictureNode : QSGOpacityNode {
    explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {
        image->setFiltering(QSGTexture::Linear);
    }

    // Attached by updatePaintNode after construction. Repeat adds its further tiles as later
    // siblings of this one.
    QSGImageNode* image;
    std::shared_ptr<Raster> raster;
};

// Applied to both the source and the target rectangle, so the picture is cut and not squashed: 100
// wide at a fill of 0.25 leaves the left 25, and a vertical fill keeps the bottom. Radial modes
// pass through whole.
QRectF Part(const QRectF& whole, Picture::FillMode mode, double fill) {
    if (mode == Picture::Horizontal)
        return whole.adjusted(0, 0, -whole.width() * (1 - fill), 0);
    if (mode == Picture::Vertical)
        return whole.adjusted(0, whole.height() * (1 - fill), 0, 0);
    return whole;
}

// Lays the one tile side by side over the rectangle, cutting the last row and column short.
void Repeat(PictureNode& node, QQuickWindow& window, const QRectF& rect, QSizeF step) {
    const QSizeF texture = node.raster->Image().size();
    // A width of 100 with tiles of 30 needs 4 columns, the last showing 10. The small subtraction
    // stops rounding noise from adding an empty column.
    const int columns = std::max(1, static_cast<int>(std::ceil(rect.width() / step.width() - 1e-6)));
    const int rows = std::max(1, static_cast<int>(std::ceil(rect.height() / step.height() - 1e-6)));
    // Reuses the tiles of the last update and adds or removes only the difference. At least one
    // row and column remain, so `node.image` itself is never deleted.
    std::vector<QSGImageNode*> tiles{node.image};
    for (QSGNode* child = node.image->nextSibling(); child; child = child->nextSibling())
        tiles.push_back(static_cast<QSGImageNode*>(child));
    for (auto count = static_cast<int>(tiles.size()); count < columns * rows; ++count) {
        tiles.push_back(window.createImageNode());
        tiles.back()->setFiltering(QSGTexture::Linear);
        node.appendChildNode(tiles.back());
    }
    while (static_cast<int>(tiles.size()) > columns * rows) {
        node.removeChildNode(tiles.back());
        delete tiles.back();
        tiles.pop_back();
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QRectF whole(rect.topLeft() + QPointF(column * step.width(), row * step.height()), step);
            const QRectF shown = whole.intersected(rect);
            QSGImageNode& tile = *tiles[row * columns + column];
            tile.setTexture(node.raster->Texture(window));
            tile.setRect(shown);
            // The texture is cut in the same proportion as the tile, so a last column showing 10
            // of 30 takes a third of it.
            tile.setSourceRect({0, 0, texture.width() * shown.width() / step.width(),
                                texture.height() * shown.height() / step.height()});
        }
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &QQuickItem::update);
    connect(this, &Picture::fillChanged, this, &QQuickItem::update);
    connect(&Engine::Current().GetStage(), &Stage::resolutionChanged, this, &QQuickItem::update);
}

void Picture::SetSprite(const Sprite& value) {
    if (std::exchange(sprite, value) == value)
        return;
    const QSizeF natural = sprite.NaturalSize();
    setImplicitSize(natural.width(), natural.height());
    emit changed();
}

void Picture::SetTint(const QColor& value) {
    if (std::exchange(tint, value) != value)
        emit changed();
}

void Picture::SetDetail(double value) {
    if (std::exchange(detail, value) != value)
        emit changed();
}

QRectF Picture::PaintedRect() const {
    // Crops, tiles and slices fill the whole item. Otherwise the picture is fitted and centred: a
    // square one in a 200 by 100 item is painted 100 by 100, starting at x = 50.
    if (!keepAspect || crop || tiled || border > 0)
        return boundingRect();
    const QSizeF fitted = sprite.NaturalSize().scaled(size(), Qt::KeepAspectRatio);
    return {QPointF(width() - fitted.width(), height() - fitted.height()) / 2, fitted};
}

PictureRequest Picture::Request(QSizeF size) const {
    using Fit = PictureRequest::Fit;
    constexpr QSize largest(4096, 4096);
    const double resolution = Engine::Current().GetStage().Resolution();
    double density = resolution * detail;
    // Extra detail stops at the picture's own pixels: a scaled-up photo is stretched when drawn instead.
    // Rounded corners and crops are still cut at the full detail, so that their edges stay sharp.
    if (detail > 1 && !tiled && !crop && border <= 0 && radius <= 0 && sprite.IsRaster() && !size.isEmpty()) {
        const QSizeF own = sprite.NaturalSize();
        // The sprite's own pixels for each unit of the item. With a resolution of 1 and a detail
        // of 4, a 300 pixel sprite shown at 100 gets a density of 3; a 50 pixel one gives 0.5 and
        // is raised to 1. The check for a detail above 1 also keeps the clamp's bounds in order.
        const double reach = std::max(own.width() / size.width(), own.height() / size.height());
        density = std::clamp(reach, resolution, density);
    }
    const auto pixels = [&](QSizeF s) {
        // Each side is held between 1 and 4096 on its own.
        return (s * density).toSize().expandedTo({1, 1}).boundedTo(largest);
    };

    PictureRequest request{sprite, pixels(size), crop ? Fit::Crop : Fit::Stretch};
    request.radius = qRound(radius * density);
    request.tint = tint.rgb();
    if (tiled || border > 0) {
        request.fit = tiled ? Fit::Tile : Fit::Slice;
        request.sourceSize = pixels(sprite.NaturalSize() * sourceScale);
        // The border is in the sprite's own pixels, so it scales as `sourceSize` does: 20 at a
        // source scale of 0.5 and a density of 2 stays 20.
        request.border = qRound(border * sourceScale * density);
    }
    return request;
}

// Cuts a radial fill by painting a pie with the whole picture as its brush. The caller uses it
// only for a part strictly between nothing and everything, so `fill` needs no clamping here.
std::shared_ptr<Raster> Picture::Sector(const Raster& whole) const {
    // Qt measures pie angles in sixteenths of a degree, anticlockwise from the right.
    constexpr int fullTurn = 360 * 16;
    QImage image(whole.Image().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(whole.Image());
    // Widens the pie's ellipse past the image's corners, so that only its straight edges cut the
    // picture.
    const int reach = std::max(image.width(), image.height());
    // From the top, a negative span runs clockwise: Radial at 0.25 shows the first quarter to the
    // right. RadialDrain at 0.25 spans three quarters anticlockwise, which leaves that same
    // quarter empty.
    const int span = qRound(fullTurn * (fillMode == Radial ? -fill : 1 - fill));
    painter.drawPie(image.rect().adjusted(-reach, -reach, reach, reach), fullTurn / 4, span);
    // The painter must let go of the image before it is moved away.
    painter.end();
    return std::make_shared<Raster>(std::move(image));
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Owns the old node, so that each early return of null also deletes it.
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    const double shown = std::clamp(fillMode == RadialDrain ? 1 - fill : fill, 0.0, 1.0);
    // Hidden pictures cost nothing until they are shown.
    if (!isVisible() || sprite.NaturalSize().isEmpty() || size().isEmpty() || shown == 0)
        return nullptr;

    const QRectF rect = PaintedRect();
    // A tiled picture keeps only its tile, and the tile is repeated when drawn.
    if (tiled && radius <= 0 && shown == 1) {
        const PictureRequest whole = Request(rect.size());
        // Asks for the tile alone, so tiled pictures of different sizes can share one raster.
        // Rounded corners and partial fills need the whole picture and take the path below.
        PictureRequest one{sprite, whole.sourceSize};
        one.tint = whole.tint;
        std::shared_ptr<Raster> raster = Engine::Current().GetStage().Pictures().Get(one);
        if (raster->Image().isNull())
            return nullptr;
        if (!node) {
            node = std::make_unique<PictureNode>(*window());
            node->appendChildNode(node->image);
        }
        node->setOpacity(tint.alphaF());
        node->raster = std::move(raster);
        // Turns the tile's pixels back into item units: a 300 wide item asked for at 600 pixels,
        // with a tile of 100, steps by 50.
        const QSizeF step(whole.sourceSize.width() * rect.width() / whole.size.width(),
                          whole.sourceSize.height() * rect.height() / whole.size.height());
        Repeat(*node, *window(), rect, step);
        return node.release();
    }
    std::shared_ptr<Raster> raster = Engine::Current().GetStage().Pictures().Get(Request(rect.size()));
    if (raster->Image().isNull())
        return nullptr;
    if (shown < 1 && (fillMode == Radial || fillMode == RadialDrain))
        raster = Sector(*raster);

    if (!node)
        node = std::make_unique<PictureNode>(*window());
    node->image->setTexture(raster->Texture(*window()));
    // The source is in the raster's pixels and the target in item units; the same fill trims both.
    node->image->setSourceRect(Part(raster->Image().rect(), fillMode, shown));
    node->image->setRect(Part(rect, fillMode, shown));
    node->setOpacity(tint.alphaF());
    // Moved last, because the lines above still read `raster`.
    node->raster = std::move(raster);
    if (!node->image->parent())
        node->appendChildNode(node->image);
    return node.release();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    // A hidden picture has no node, so it must be built again when the item is shown.
    if (change == ItemVisibleHasChanged)
        update();
    QQuickItem::itemChange(change, data);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    // A move alone changes neither the raster nor the painted rectangle.
    if (now.size() != before.size())
        update();
    QQuickItem::geometryChange(now, before);
}

} // namespace engine
