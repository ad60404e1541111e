#pragma once

// A die of the dice board. Its sides are laid about its centre as a real die's are, and each frame shows
// those that face the player, shaded by how far each has turned from the light. A tumble lifts it off the
// felt (its own z, towards the player, is its height), which makes it larger and moves its shadow away.

#include "engine/Api.h"
#include "engine/ClipPlayer.h"

namespace games::bdadu {

using namespace engine;

class DiceCube : public Component {
public:
    static constexpr auto Template = "games/bdadu/DiceCube.qml";
    using Component::Component;

    // The outward direction of a face in the die's own space; face 1 looks at the player when unturned.
    static Vec3 FaceNormal(int face);
    // The face that the player sees most of at `rotation`.
    static int FaceUp(const Quat& rotation);

    void SetShadow(SpriteNode& shadow) { this->shadow = &shadow; }
    const Ref<ClipPlayer> clips = BindSelf();

private:
    void OnCreated() override;
    void OnLateFrame() override;

    std::vector<Ref<SpriteNode>> sides = BindAll<SpriteNode>("side");
    std::vector<Ref<SpriteNode>> shades = BindAll<SpriteNode>("shade");
    Ref<SceneNode> body = Bind("body");
    Ref<SpriteNode> shadow;
    // How high the die was at the last frame, and whether it was falling.
    float lastHeight = 0;
    bool falling = false;
};

} // namespace games::bdadu
