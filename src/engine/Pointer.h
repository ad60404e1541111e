#pragma once

// Lies behind everything on the stage, gathers the presses and keys that reach it, and deals them out a
// frame at a time. Engine-internal: see Input.h.

#include "engine/SpriteNode.h"

#include <QQuickItem>

#include <deque>

namespace engine {

class Stage;

class Pointer : public QQuickItem {
public:
    struct State {
        Vec3 position;
        bool pressed = false;
        bool held = false;
        bool released = false;
        std::vector<int> keys;
        // Keys that are down now, however long ago they went down.
        std::vector<int> heldKeys;
    };

    explicit Pointer(Stage& stage);

    const State& Now() const { return state; }
    void BeginFrame();
    // Whether input waits to be dealt out, or the last press has not been let go.
    bool Busy() const;
    void SetTouchable(SpriteNode& sprite, bool touchable);
    SpriteNode* HitTest(Vec3 point) const;

private:
    struct Change {
        bool down;
        Vec3 position;
    };

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Queue(bool pressed);

    Stage& stage;
    State state;
    // One a frame, so that a tap shorter than a frame is still seen as a press and then a release.
    std::deque<Change> changes;
    std::vector<int> keys;
    std::vector<int> heldKeys;
    std::vector<Ref<SpriteNode>> touchables;
    Ref<SpriteNode> pressedSprite;
    Vec3 latest;
    bool down = false;
};

} // namespace engine
