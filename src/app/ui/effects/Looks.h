#pragma once

// Small components that give their node a look.

#include "app/ui/SpritePooler.h"
#include "app/ui/Ui.h"

namespace app {

// A Picture that shows a level's badge.
class Rank : public Image {
public:
    using Image::Image;

    void SetSprite(int level) { Image::SetSprite(SpritePooler::GetAchievementSprite(level)); }
};

// A Label with the frame rate, which players of the phone and web builds see only when they are admins.
class FpsText : public Label {
public:
    using Label::Label;

private:
    void OnCreated() override;
    void OnFrame() override;

    float deltaTime = 0;
};

// A Sprite stretched over the whole view.
class FullscreenSprite : public Component {
public:
    using Component::Component;

private:
    void OnStart() override {
        node.SetScale({WorldWidth / sprite->Width(), WorldHeight / sprite->Height(), 0});
    }

    Ref<SpriteNode> sprite = BindSelf();
};

// A Picture filled with a vertical gradient.
class GradientBG : public Image {
public:
    using Image::Image;

    void SetColor(const QColor& bottom, const QColor& top);

private:
    void OnCreated() override;
};

// Gives a Sprite a dark copy of itself, just behind it.
class DropShadow : public Component {
public:
    // The shadow follows a sprite that something else moves.
    explicit DropShadow(Node& node) : Component(node) { KeepTheLoopAwake(false); }

    Vec3 shadowOffset = Vec(0.03, -0.03);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<SpriteNode> sprite = BindSelf();
    Ref<SpriteNode> shadow;
};

} // namespace app
