/*
 * Works out what a player could tap by going through the QML items and then the scene's nodes. The
 * controls among the items are gathered first, with their visible areas in window coordinates,
 * because both later steps test against that list: a control is hidden by one in front of it, a
 * sprite by any control over its centre. Whatever passes is reported by name, kind and world
 * position.
 */
#include "program/Targets.h"

#include "engine/Api.h"
#include "engine/Stage.h"

#include <QQmlContext>

using namespace engine;

namespace {

// Applies to the shorter side of the area left after clipping, so a control scrolled almost out of
// view is not a target.
constexpr double SmallestTarget = 4;

struct Control {
    QQuickItem* item;
    Target::Kind kind;
    QRectF area;
};

// Goes by class name, and the first entry that the item inherits from decides. An item that is
// disabled or does not take the left button can still count through the link test below.
std::optional<Target::Kind> KindOf(const QQuickItem& item) {
    using enum Target::Kind;
    static const std::pair<const char*, Target::Kind> kinds[] = {
        {"QQuickAbstractButton", Button}, {"QQuickMouseArea", Button}, {"QQuickComboBox", Button},
        {"QQuickTextInput", Field},       {"QQuickTextEdit", Field},   {"QQuickSlider", Draggable},
        {"QQuickFlickable", Draggable}};
    if (item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton))
        for (const auto& [type, kind] : kinds)
            if (item.inherits(type))
                return kind;
    // The web view's page, whose links are in its text.
    if (item.inherits("QQuickText") && item.property("text").toString().contains("<a "))
        return Draggable;
    return {};
}

// An item without an id of its own is named after its type: a class name such as Button_QMLTYPE_12
// is cut at the first underscore and gives Button.
QString NameOf(const QObject& object) {
    const QQmlContext* context = qmlContext(&object);
    const QString id = context ? context->nameForObject(&object) : QString();
    return id.isEmpty() || id == "root" ? QString(object.metaObject()->className()).section('_', 0, 0) : id;
}

// An item wholly outside a clipping ancestor ends with an empty area, which the size test in
// FindTargets then turns down.
QRectF UnclippedArea(const QQuickItem& item) {
    QRectF area = item.mapRectToScene({{}, item.size()});
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->clip())
            area &= above->mapRectToScene({{}, above->size()});
    return area;
}

// Stopping at an inactive node or a canvas leaves out everything below it too.
void CollectSprites(Node& node, std::vector<SpriteNode*>& sprites) {
    if (!node.IsActive() || qobject_cast<Canvas*>(&node))
        return;
    if (auto* sprite = qobject_cast<SpriteNode*>(&node); sprite && sprite->Touchable())
        sprites.push_back(sprite);
    for (Node* child : node.Children())
        CollectSprites(*child, sprites);
}

} // namespace

std::vector<Target> FindTargets(const std::vector<QQuickItem*>& items) {
    const Stage& stage = Engine::Current().GetStage();
    std::vector<Control> controls;
    for (QQuickItem* item : items)
        if (const auto kind = KindOf(*item))
            controls.push_back({item, *kind, UnclippedArea(*item)});

    std::vector<Target> targets;
    // Items come back to front, so only the controls after this one can cover it. Its own
    // descendants do not count as cover: a mouse area that fills a button leaves the button a
    // target.
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const QPointF centre = control->area.center();
        const auto covers = [&](const Control& other) {
            return other.area.contains(centre) && !control->item->isAncestorOf(other.item);
        };
        if (std::min(control->area.width(), control->area.height()) >= SmallestTarget &&
            std::none_of(control + 1, controls.end(), covers))
            targets.push_back({NameOf(*control->item), control->kind, stage.ToWorld(centre)});
    }

    std::vector<SpriteNode*> sprites;
    CollectSprites(SceneManager().Root(), sprites);
    for (const SpriteNode* sprite : sprites) {
        const QPointF centre = stage.ToWindow(sprite->Position());
        // The centre has to lie at least one unit inside the stage's edges. Order does not matter
        // here, as any control over the centre hides the sprite, while other sprites are not
        // considered.
        if (QRectF(1, 1, StageWidth - 2, StageHeight - 2).contains(centre) &&
            std::ranges::none_of(controls, [&](const Control& other) { return other.area.contains(centre); }))
            targets.push_back({NameOf(*sprite), Target::Kind::Sprite, sprite->Position()});
    }
    return targets;
}
