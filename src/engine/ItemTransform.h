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

    void Set(const QTransform& value) {
        if (std::exchange(matrix, value) != value)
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
