#pragma once

// The QML item that shows a picture, drawn at the resolution at which it appears on screen.

#include "engine/PictureCache.h"

#include <QQuickItem>

namespace engine {

class Picture : public QQuickItem {
    Q_OBJECT
    // A sprite name, such as "icons/close".
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY changed)
    // Multiplies the picture's colours and opacity.
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY changed)
    // Fits the picture inside the item (the default), or else stretches it. `crop` covers the item instead.
    Q_PROPERTY(bool keepAspect MEMBER keepAspect NOTIFY changed)
    Q_PROPERTY(bool crop MEMBER crop NOTIFY changed)
    // Rounds the corners; half the size makes a disc.
    Q_PROPERTY(double radius MEMBER radius NOTIFY changed)
    // Nine-slice: this many of the picture's own pixels at each edge are not stretched.
    Q_PROPERTY(double border MEMBER border NOTIFY changed)
    Q_PROPERTY(bool tiled MEMBER tiled NOTIFY changed)
    // The size of one of the picture's own pixels when sliced or tiled: 0.5 for art made at twice its size.
    Q_PROPERTY(double sourceScale MEMBER sourceScale NOTIFY changed)
    // How much of the picture shows, from 0 to 1.
    Q_PROPERTY(double fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY changed)
    // Extra resolution for a picture that is shown scaled up.
    Q_PROPERTY(double detail MEMBER detail WRITE SetDetail NOTIFY changed)

public:
    // From the left, from the bottom, clockwise from the top, and the last emptying as the fill grows.
    enum FillMode { Horizontal, Vertical, Radial, RadialDrain };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);
    QColor Tint() const { return tint; }
    void SetTint(const QColor& value);
    void SetDetail(double value);

signals:
    void changed();
    // Apart from the rest, so that a tint may be bound to the fill.
    void fillChanged();

private:
    QString Source() const { return sprite.Name(); }
    void SetSource(const QString& name) { SetSprite(name); }

    QRectF PaintedRect() const;
    PictureRequest Request(QSizeF size) const;
    std::shared_ptr<Raster> Sector(const Raster& whole) const;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    Sprite sprite;
    QColor tint = Qt::white;
    double radius = 0;
    double border = 0;
    double sourceScale = 1;
    double fill = 1;
    double detail = 1;
    FillMode fillMode = Horizontal;
    bool keepAspect = true;
    bool crop = false;
    bool tiled = false;
};

} // namespace engine
