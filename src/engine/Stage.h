#pragma once

// The window and the flat stage in it. The stage is laid out for 1280×720 and is scaled, whole, to fit.

#include "engine/EnumOrderLayer.h"
#include "engine/Math.h"
#include "engine/PictureCache.h"
#include "engine/SceneNode.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

class Drawable;

// The window's first size: the layout's, or as much of it as fits the screen's free area with room for a
// title bar, in the layout's shape.
QSize OpeningWindowSize(QSize available);

class Stage : public QObject {
    Q_OBJECT

public:
    Stage();
    ~Stage() override;

    QQuickWindow& Window() { return *window; }
    // The item that holds every drawable's item.
    QQuickItem& World() const { return *world; }
    // The part of the world that holds one sorting layer's items, in front of the layers before it.
    QQuickItem& Layer(EnumOrderLayer layer) const { return *layers.at(std::size_t(layer)); }
    // Moving this node moves the view.
    SceneNode& Camera() { return camera; }
    PictureCache& Pictures() { return pictures; }

    // Device pixels for one pixel of the layout.
    double Resolution() const { return resolution; }
    Vec3 ToWorld(QPointF windowPoint) const;
    QPointF ToWindow(Vec3 worldPoint) const;

    // The finished frame, without the bands around it.
    QImage Capture();

    void NoteChanged(Drawable& drawable);
    void Sync();
    bool Busy() const { return !changed.empty(); }

signals:
    void resolutionChanged();

private:
    void Fit();

    std::unique_ptr<QQuickWindow> window;
    QQuickItem* frame;
    QQuickItem* world;
    // An item that appears, disappears or changes its order makes Qt restack the siblings in front of it
    // and the software renderer repaint them all; one parent a layer keeps that to the layer's own items.
    std::vector<QQuickItem*> layers;
    SceneNode camera;
    PictureCache pictures;
    std::vector<Ref<Drawable>> changed;
    double resolution = 1;
};

} // namespace engine
