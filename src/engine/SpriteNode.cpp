/*
 * Shows a sprite through a Picture item, converting between world units outside and pixels inside.
 * The asked size is kept apart from the item's actual size, so that a new sprite or a new side
 * lets Resize work out the missing side again. Hit tests use the resulting size.
 */
#include "engine/SpriteNode.h"

#include "engine/Engine.h"
#include "engine/ItemTransform.h"
#include "engine/Picture.h"
#include "engine/Pointer.h"

namespace engine {

SpriteNode::SpriteNode() : Drawable(new Picture, EnumOrderLayer::Sprite) {
    GetPicture().setProperty("keepAspect", false);
}

Picture& SpriteNode::GetPicture() const {
    // The cast holds because the constructor hands a Picture to the base class.
    return static_cast<Picture&>(Item());
}

const Sprite& SpriteNode::GetSprite() const {
    return GetPicture().GetSprite();
}

void SpriteNode::SetSprite(const Sprite& sprite) {
    if (sprite == GetSprite())
        return;
    GetPicture().SetSprite(sprite);
    Resize();
}

QColor SpriteNode::Color() const {
    return GetPicture().Tint();
}

void SpriteNode::SetColor(const QColor& color) {
    GetPicture().SetTint(color);
}

float SpriteNode::Width() const {
    return static_cast<float>(Item().width()) / PixelsPerUnit;
}

float SpriteNode::Height() const {
    return static_cast<float>(Item().height()) / PixelsPerUnit;
}

void SpriteNode::SetWidth(float units) {
    askedSize.setWidth(units * PixelsPerUnit);
    Resize();
}

void SpriteNode::SetHeight(float units) {
    askedSize.setHeight(units * PixelsPerUnit);
    Resize();
}

void SpriteNode::Resize() {
    const QSizeF natural = GetSprite().NaturalSize();
    QSizeF size = askedSize;
    // Zero means a side not asked for. Asking for 200 wide with a 400 by 300 picture gives 200 by
    // 150. A picture with no size leaves the missing side at zero, which avoids dividing by zero.
    if (size.isNull())
        size = natural;
    else if (size.height() == 0 && !natural.isEmpty())
        size.setHeight(size.width() * natural.height() / natural.width());
    else if (size.width() == 0 && !natural.isEmpty())
        size.setWidth(size.height() * natural.width() / natural.height());
    Item().setSize(size);
    OnWorldChanged();
    emit laidOut();
}

void SpriteNode::SetTouchable(bool on) {
    if (std::exchange(touchable, on) != on)
        Engine::Current().GetPointer().SetTouchable(*this, on);
}

bool SpriteNode::Contains(Vec3 point) const {
    bool hasArea = false;
    const QTransform toLocal = ItemTransform::Flatten(WorldMatrix(), 1).inverted(&hasArea);
    const QPointF local = toLocal.map(QPointF(point.x(), -point.y()));
    // A flattened node, such as one scaled to zero, has no inverse and Qt returns the identity
    // instead, so hasArea must be checked too.
    return hasArea && std::abs(local.x()) <= Width() / 2 && std::abs(local.y()) <= Height() / 2;
}

void SpriteNode::Adjust(QTransform& flat) {
    // A negative determinant means the picture would appear mirrored; flipping x turns it back.
    if (!mirrors && flat.determinant() < 0)
        flat.scale(-1, 1);

    // Half-octave steps, so that a growing sprite is drawn afresh a few times and not in every frame.
    constexpr float leastDetail = 0.0625f;
    // Keeps a scale just above a step from jumping to the next: 1.01 still gives detail 1, while
    // 1.5 gives 2.
    constexpr float slack = 0.05f;
    const Vec3 scale = WorldScale();
    // The lower bound also keeps a zero scale away from the logarithm.
    const float largest = std::max({std::abs(scale.x()), std::abs(scale.y()), leastDetail});
    GetPicture().SetDetail(std::exp2(std::ceil(2 * std::log2(largest) - slack) / 2));
}

} // namespace engine
