#pragma once

// A world object that shows one picture and may be touched. QML knows it as `Sprite`.

#include "core/Signal.h"
#include "engine/Drawable.h"
#include "engine/Sprite.h"

namespace engine {

class Picture;

class SpriteNode : public Drawable {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    // In world units. One left out follows from the other and the picture's shape; with both left out the
    // picture has its own size in pixels.
    Q_PROPERTY(float width READ Width WRITE SetWidth NOTIFY laidOut)
    Q_PROPERTY(float height READ Height WRITE SetHeight NOTIFY laidOut)
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
    // A picture seen from behind still reads the right way round, unless this is set.
    Q_PROPERTY(bool mirrors MEMBER mirrors)

public:
    SpriteNode();

    const Sprite& GetSprite() const;
    void SetSprite(const Sprite& sprite);
    // Multiplies the picture's colours; its alpha is the picture's opacity.
    QColor Color() const;
    void SetColor(const QColor& color);

    // Before the node's scale.
    float Width() const;
    float Height() const;
    void SetWidth(float units);
    void SetHeight(float units);

    // The hit area is the picture's rectangle. It is off until switched on.
    bool Touchable() const { return touchable; }
    void SetTouchable(bool on);
    bool Contains(Vec3 point) const;

    // A press on the hit area, and the end of that press wherever it comes.
    core::Signal<> onPress;
    core::Signal<> onRelease;

private:
    Picture& GetPicture() const;
    QString Source() const { return GetSprite().Name(); }
    void SetSource(const QString& name) { SetSprite(name); }
    void Resize();
    void Adjust(QTransform& flat) override;

    QSizeF askedSize{0, 0};
    bool mirrors = false;
    bool touchable = false;
};

} // namespace engine
