/*
 * Gathers Qt's mouse and key events as they arrive and turns them into one steady state a frame.
 * The event handlers only record: button changes go into a queue, key presses into a list, the
 * position into `latest`. BeginFrame then takes at most one button change, fills `state` and tells
 * the touched sprite. The functions in Input read that state, so their answers hold until the next
 * BeginFrame.
 */
#include "engine/Pointer.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Stage.h"

namespace engine {

// The lowest z lets the items above take a press first. Keys come through the filter on the window
// instead, so they are seen whichever item has the focus.
Pointer::Pointer(Stage& stage) : QQuickItem(&stage.World()), stage(stage) {
    setSize(stage.World().size());
    setZ(std::numeric_limits<int>::min());
    setAcceptedMouseButtons(Qt::LeftButton);
    stage.Window().installEventFilter(this);
}

void Pointer::BeginFrame() {
    state.keys = std::exchange(keys, {});
    // A chord that went down and up within one frame is still seen as held in it.
    state.heldKeys = heldKeys;
    for (const int key : state.keys)
        if (std::ranges::count(state.heldKeys, key) == 0)
            state.heldKeys.push_back(key);
    state.pressed = state.released = false;
    state.position = latest;
    // `held` is left alone here, so it stays true through the frames between a press and its
    // release.
    if (changes.empty())
        return;

    // For a tap within one frame, this frame gets pressed and held, and the next gets released
    // with held false.
    const Change change = changes.front();
    changes.pop_front();
    state.position = change.position;
    state.pressed = state.held = change.down;
    state.released = !change.down;
    if (change.down)
        pressedSprite = HitTest(change.position);
    // The release goes to the sprite that took the press, even if the pointer has since left it.
    if (pressedSprite)
        (change.down ? pressedSprite->onPress : pressedSprite->onRelease).Emit();
}

bool Pointer::Busy() const {
    return down || !changes.empty() || !keys.empty() || state.pressed || state.released ||
           !state.keys.empty();
}

void Pointer::SetTouchable(SpriteNode& sprite, bool touchable) {
    // Removing the old entry first keeps a sprite from being listed twice, and clears out
    // references that have gone empty.
    std::erase_if(touchables, [&](const Ref<SpriteNode>& other) { return !other || other == &sprite; });
    if (touchable)
        touchables.emplace_back(sprite);
}

SpriteNode* Pointer::HitTest(Vec3 point) const {
    SpriteNode* front = nullptr;
    // At equal depth the sprite made touchable later wins, because of `>=`.
    for (SpriteNode* sprite : touchables)
        if (sprite && sprite->IsActive() && sprite->Contains(point) &&
            (!front || sprite->Depth() >= front->Depth()))
            front = sprite;
    return front;
}

void Pointer::Queue(bool pressed) {
    // Only a real change is queued, so an ungrab that follows a release adds no second one.
    if (std::exchange(down, pressed) != pressed)
        changes.push_back({pressed, latest});
    Engine::Current().WakeUp();
}

void Pointer::mousePressEvent(QMouseEvent* event) {
    // A tap on the table puts the keyboard away.
    forceActiveFocus();
    // Updates `latest` first, since Queue copies it into the change.
    mouseMoveEvent(event);
    Queue(true);
}

void Pointer::mouseMoveEvent(QMouseEvent* event) {
    latest = stage.ToWorld(event->scenePosition());
    if (down)
        Engine::Current().WakeUp();
}

void Pointer::mouseReleaseEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
    Queue(false);
}

void Pointer::mouseUngrabEvent() {
    Queue(false);
}

bool Pointer::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false;
    if (event->type() == QEvent::KeyRelease) {
        std::erase(heldKeys, key->key());
        return false;
    }
    if (std::ranges::count(heldKeys, key->key()) == 0)
        heldKeys.push_back(key->key());
    const QQuickItem* focus = stage.Window().activeFocusItem();
    const bool typing = focus && focus->isVisible() && focus->flags().testFlag(ItemAcceptsInputMethod);
    // While a text field has the focus, its keys are not reported as pressed, except Escape. They
    // still count as held.
    if (key->key() == Qt::Key_Escape || !typing)
        keys.push_back(key->key());
    Engine::Current().WakeUp();
    return false;
}

namespace Input {

namespace {
const Pointer::State& Now() {
    return Engine::Current().GetPointer().Now();
}
} // namespace

bool Pressed() {
    return Now().pressed;
}

bool Held() {
    return Now().held;
}

Vec3 PointerPosition() {
    return Now().position;
}

SpriteNode* HitTest(Vec3 point) {
    return Engine::Current().GetPointer().HitTest(point);
}

bool KeyPressed(Qt::Key key) {
    return std::ranges::count(Now().keys, key) > 0;
}

bool KeyHeld(Qt::Key key) {
    return std::ranges::count(Now().heldKeys, key) > 0;
}

} // namespace Input

} // namespace engine
