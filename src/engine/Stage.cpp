/*
 * Fits a layout of fixed size into a window of any size. The frame item is scaled and centred by
 * Fit, and the world item inside it is shifted against the camera by Sync, so points convert
 * correctly by mapping through the world item. Changed drawables collect in a list until Sync
 * brings their items up to date.
 */
#include "engine/Stage.h"

#include "engine/Engine.h"

#include "engine/Drawable.h"

namespace engine {

QSize OpeningWindowSize(QSize available) {
    constexpr int frameAllowance = 48;
    // The scale never exceeds 1. A free area of 1008 by 800 leaves 960 by 752, so the scale is
    // 0.75 and the window 960 by 540. With no room left at all, the layout's full size is used.
    const double scale = std::min({1.0, double(available.width() - frameAllowance) / StageWidth,
                                   double(available.height() - frameAllowance) / StageHeight});
    return scale <= 0 ? QSize(StageWidth, StageHeight)
                      : QSize(int(std::floor(StageWidth * scale)), int(std::floor(StageHeight * scale)));
}

Stage::Stage()
    : window(std::make_unique<QQuickWindow>()), frame(new QQuickItem(window->contentItem())),
      world(new QQuickItem(frame)) {
    window->setColor(QColor(0x07, 0x06, 0x16));
    window->resize(StageWidth, StageHeight);
    window->setMinimumSize({StageWidth / 2, StageHeight / 2});
    frame->setSize({StageWidth, StageHeight});
    // Fit computes the position on the assumption that scaling starts from this corner.
    frame->setTransformOrigin(QQuickItem::TopLeft);
    frame->setClip(true);
    world->setSize(frame->size());
    // The enum's values serve as indexes in Layer and as stacking order, so Default has to remain
    // the highest.
    for (int layer = 0; layer <= int(EnumOrderLayer::Default); ++layer) {
        auto* item = new QQuickItem(world);
        item->setSize(world->size());
        item->setZ(layer);
        layers.push_back(item);
    }

    connect(window.get(), &QWindow::widthChanged, this, &Stage::Fit);
    connect(window.get(), &QWindow::heightChanged, this, &Stage::Fit);
    connect(window.get(), &QWindow::screenChanged, this, &Stage::Fit);
    // Input handlers move nodes between frames.
    connect(window.get(), &QQuickWindow::afterAnimating, this, &Stage::Sync);
    // Textures must not outlive the graphics device.
    connect(window.get(), &QQuickWindow::sceneGraphInvalidated, this, [this] { pictures.Clear(); });
    Fit();
}

Stage::~Stage() {
    // The window goes while the other members still exist, since its teardown can signal the
    // handler that clears the pictures.
    pictures.Clear();
    window.reset();
}

void Stage::Fit() {
    const QSizeF size = window->size();
    const double scale = std::min(size.width() / StageWidth, size.height() / StageHeight);
    // A window without area keeps the last valid scale.
    if (scale <= 0)
        return;
    frame->setScale(scale);
    // A 1600 by 720 window gives scale 1 and a band of 160 on the left.
    frame->setPosition({std::round((size.width() - StageWidth * scale) / 2),
                        std::round((size.height() - StageHeight * scale) / 2)});
    if (const double fitted = scale * window->devicePixelRatio(); std::exchange(resolution, fitted) != fitted)
        emit resolutionChanged();
}

Vec3 Stage::ToWorld(QPointF windowPoint) const {
    const QPointF point = world->mapFromScene(windowPoint);
    // The layout's centre is the world's origin, and y is flipped because items count it
    // downwards.
    return Vec(point.x() - StageWidth / 2.0, StageHeight / 2.0 - point.y()) / PixelsPerUnit;
}

QPointF Stage::ToWindow(Vec3 worldPoint) const {
    const Vec3 point = worldPoint * PixelsPerUnit;
    return world->mapToScene({StageWidth / 2.0 + point.x(), StageHeight / 2.0 - point.y()});
}

QImage Stage::Capture() {
    // Changes still waiting must reach the items before the window is grabbed.
    Sync();
    const QRectF area = frame->mapRectToScene(frame->boundingRect());
    const double ratio = window->devicePixelRatio();
    const QImage whole = window->grabWindow();
    // The grabbed image is in device pixels, so the area is multiplied by the ratio: at ratio 2, a
    // left edge of 160 becomes 320.
    return whole.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect())
        .convertToFormat(QImage::Format_RGB888);
}

void Stage::NoteChanged(Drawable& drawable) {
    changed.emplace_back(drawable);
    Engine::Current().WakeUp();
}

void Stage::Sync() {
    const Vec3 offset = camera.Position() * PixelsPerUnit;
    // The world moves opposite to the camera; y keeps its sign because it points down here.
    world->setPosition({-offset.x(), offset.y()});
    for (const Ref<Drawable>& drawable : std::exchange(changed, {}))
        if (drawable)
            drawable->Sync();
    pictures.Trim();
}

} // namespace engine
