#pragma once

// A 2D matrix applied to an item on top of its layout, about the item's transform origin.

#include <QMatrix4x4>
#include <QQuickItem>

namespace engine {

class ItemTransform : public QQuickTransform {
public:
    explicit ItemTransform(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    // Flattens a matrix of the world's kind (y up) to the screen's (y down). Its translation is multiplied
    // by `pixelsPerUnit`.
    static QTransform Flatten(const QMatrix4x4& m, float pixelsPerUnit) {
        return {m(0, 0), -m(1, 0), -m(0, 1), m(1, 1), m(0, 3) * pixelsPerUnit, -m(1, 3) * pixelsPerUnit};
    }

    // Qt's software rasteriser blits a picture under a pure scale through a fast path whose clipping of a
    // mirrored source can run a row past the bottom of the window. A mirrored scale (a flipped card, or a
    // scale that overshoots below zero) gets a shear far below a pixel, so it goes through the general path.
    static QTransform AvoidingMirroredScale(const QTransform& m) {
        if (m.m12() != 0 || m.m21() != 0 || (m.m11() >= 0 && m.m22() >= 0))
            return m;
        constexpr double shear = 1e-5;
        return {m.m11(), shear, shear, m.m22(), m.dx(), m.dy()};
    }

    void Set(const QTransform& value) {
        const QTransform drawn = AvoidingMirroredScale(value);
        if (std::exchange(matrix, drawn) != drawn)
            update();
    }

    void applyTo(QMatrix4x4* target) const override {
        if (matrix.isIdentity())
            return;
        const QPointF origin = item.transformOriginPoint();
        *target *= QTransform::fromTranslate(-origin.x(), -origin.y()) * matrix *
                   QTransform::fromTranslate(origin.x(), origin.y());
    }

    // The origin moves with the item's size.
    void Refresh() { update(); }

private:
    QQuickItem& item;
    QTransform matrix;
};

} // namespace engine
