#include "engine/Templates.h"

#include "engine/Engine.h"
#include "engine/ItemNode.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace engine {

namespace {

// The contexts of the files whose root `object` is, the most derived first. Qt gives an object only the
// context that it stands in, so its own are reached through its children.
std::vector<QQmlContext*> OwnContexts(QObject& object) {
    std::vector<QQmlContext*> longest;
    const auto consider = [&](const QObject* member) {
        std::vector<QQmlContext*> chain;
        for (QQmlContext* context = qmlContext(member); context && context->contextObject() == &object;
             context = context->parentContext())
            chain.insert(chain.begin(), context);
        if (chain.size() > longest.size())
            longest = std::move(chain);
    };
    consider(&object);
    for (const QObject* child : object.children())
        consider(child);
    return longest;
}

} // namespace

void PrepareTemplate(const QString& path) {
    Engine::Current().Template(path);
}

Node& LoadTemplate(const QString& path, Node& parent) {
    QQmlComponent& component = Engine::Current().Template(path);
    QObject* root = component.beginCreate(Engine::Current().RootContext());
    if (!root)
        throw std::logic_error(component.errorString().toStdString());

    // The parent comes first, so that bindings such as `width: parent.width` find it.
    if (auto* item = qobject_cast<QQuickItem*>(root))
        AdoptItem(parent, *item);
    else
        dynamic_cast<SceneNode&>(parent).Adopt(*root);
    component.completeCreate();
    return *Node::From(root);
}

QObject* FindById(QObject& object, const QString& id) {
    for (const QQmlContext* context : OwnContexts(object))
        if (QObject* found = context->objectForName(id))
            return found;
    const QQmlContext* outer = qmlContext(&object);
    return outer ? outer->objectForName(id) : nullptr;
}

QString TemplateOf(QObject& object) {
    const std::vector<QQmlContext*> own = OwnContexts(object);
    const QQmlContext* context = own.empty() ? qmlContext(&object) : own.front();
    return context ? context->baseUrl().fileName() : "(no template)";
}

std::vector<TemplateClass>& TemplateClass::All() {
    static std::vector<TemplateClass> all;
    return all;
}

} // namespace engine
