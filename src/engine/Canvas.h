#pragma once

// A world object that holds QML items, laid out in pixels. It covers the whole stage unless given a size.

#include "engine/Drawable.h"

namespace engine {

class Canvas : public Drawable {
    Q_OBJECT
    Q_PROPERTY(double width READ Width WRITE SetWidth NOTIFY laidOut)
    Q_PROPERTY(double height READ Height WRITE SetHeight NOTIFY laidOut)

public:
    Canvas();

    // The canvas whose own item this is, or null.
    static Canvas* Owning(const QQuickItem* item);

    double Width() const { return Item().width(); }
    double Height() const { return Item().height(); }
    void SetWidth(double pixels);
    void SetHeight(double pixels);

    void Adopt(QObject& child) override;
    std::vector<Node*> Children() const override;

private:
    std::vector<Node*> ExistingChildren() const override;
};

} // namespace engine
