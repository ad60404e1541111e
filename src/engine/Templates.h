#pragma once

// Making nodes and components from QML templates.

#include "engine/Component.h"
#include "engine/SceneNode.h"

namespace engine {

// Builds a template, named by its path below src/, under `parent`. Its root is a Node, Sprite or Canvas, or
// an item (which needs an item or a canvas as its parent).
Node& LoadTemplate(const QString& path, Node& parent);
// Compiles a template ahead of its first use.
void PrepareTemplate(const QString& path);

// Looks for an id in the templates whose root `object` is, and then in the one that it stands in.
QObject* FindById(QObject& object, const QString& id);
// The file that defines an object, for error messages.
QString TemplateOf(QObject& object);

// Every component class that the program instantiates, so that one test can check them all against their
// templates.
struct TemplateClass {
    const char* path;
    // Binds the class's references to a loaded template, without running its hooks.
    void (*bind)(Node&);

    static std::vector<TemplateClass>& All();

    template <class T>
    static inline const bool listed = (All().push_back({T::Template, [](Node& node) { T bound(node); }}),
                                       true);
};

// Builds `path` and attaches a T to its root; T's "created" hook has run on return.
template <class T>
T& Instantiate(NodeRef parent, const QString& path) {
    return LoadTemplate(path, *parent.node).Add<T>();
}

template <class T>
T& Instantiate(NodeRef parent) {
    static_cast<void>(TemplateClass::listed<T>);
    return Instantiate<T>(parent, T::Template);
}

// The T in `made`, built from its template under `parent` the first time that it is asked for: for a piece
// that a scene may never show.
template <class T>
T& InstantiateOnce(Ref<T>& made, NodeRef parent) {
    if (!made)
        made = &Instantiate<T>(parent);
    return *made;
}

// A component with no template, on a new empty world object.
template <class T, class... Args>
T& Spawn(NodeRef parent, Args&&... args) {
    return dynamic_cast<SceneNode&>(*parent.node).AddChild().Add<T>(std::forward<Args>(args)...);
}

} // namespace engine
