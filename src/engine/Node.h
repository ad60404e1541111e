#pragma once

// A place in the scene tree, to which components are attached, with its transform. World objects (SceneNode)
// and the QML items inside a canvas (ItemNode) both answer to this interface, so components and tweens treat
// them alike.

#include "core/Lifetime.h"
#include "engine/Transform.h"

#include <QObject>

#include <memory>
#include <vector>

namespace engine {

using core::Ref;

class Component;

class Node : public QObject, public core::Trackable, public Transform {
    Q_OBJECT

public:
    ~Node() override;

    // The node for an object that a QML template made; null when it is neither a node nor an item.
    static Node* From(QObject* object);
    // The object that QML sees: the node itself, or the item that it stands for.
    virtual QObject& Object() { return *this; }

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    virtual Node* Parent() const = 0;
    virtual std::vector<Node*> Children() const = 0;
    // World objects go under world objects and keep their place in the world. Items go under items or a
    // canvas and take the place that their new parent's layout gives them.
    virtual void SetParent(Node& parent) = 0;
    virtual void SetSiblingIndex(int index) = 0;
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    virtual void SetActive(bool active) = 0;
    virtual bool ActiveSelf() const = 0;
    // Whether this node and all its ancestors are active.
    virtual bool IsActive() const = 0;

    // The opacity of the node together with everything under it.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    // Attaches a component and runs its "created" hook. Defined in Component.h.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd();

    void KillTweens();
    // Ends the node, everything under it and their components at once; the memory goes after the frame.
    void Destroy();

protected:
    Node();

    const Transform* ParentTransform() const final { return Parent(); }
    // Takes the destroyed node out of its parent and off the screen.
    virtual void Detach() = 0;
    // The nearest nodes below this one, without making nodes for items that have none.
    virtual std::vector<Node*> ExistingChildren() const { return Children(); }
    // Has the components' enabled and disabled hooks run once the current change to the tree is complete.
    void NoteActivityChange();

private:
    friend class Scheduler;

    void Attach(std::unique_ptr<Component> component);
    void RefreshComponents();
    void ExpireTree();

    std::vector<std::unique_ptr<Component>> components;
    bool destroying = false;
};

} // namespace engine
