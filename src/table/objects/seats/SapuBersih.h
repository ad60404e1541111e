#pragma once

// The clean-sweep banner, which flies out of a seat with the player's picture, bursts confetti and flies
// back.

#include "table/objects/common/Objects.h"

namespace table {

class SapuBersih : public Component, public SceneObject<SapuBersih> {
public:
    static constexpr auto Template = "table/objects/seats/SapuBersih.qml";
    using Component::Component;

    // It stays at `endPos` for `sec` seconds.
    void Show(Vec3 startPos, Vec3 endPos, const Sprite& texture, const QString& user, double sec,
              const QString& label);
    void ShowEffect(bool shakeCamera);
    void StopEffect() { confetti->SetActive(false); }

private:
    void OnCreated() override { SetActive(false); }

    Ref<Image> userSprite = Bind("userSprite");
    Ref<Label> labelname = Bind("labelname");
    Ref<Label> username = Bind("username");
    Ref<Node> confetti = Bind("confetti");
};

} // namespace table
