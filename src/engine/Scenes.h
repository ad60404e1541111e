#pragma once

// The named scenes, one of them active at a time, and the objects that outlive them.

#include "engine/Templates.h"

#include <QHash>

namespace engine {

// A scene being loaded. It waits at `Ready` until it may take over.
struct SceneLoad {
    static constexpr float Ready = 0.9f;

    QString name;
    float progress = 0;
    bool allowSceneActivation = false;
    bool isDone = false;
    // Runs just before the active scene ends.
    std::function<void()> onActivating;
};

class Scenes {
public:
    Scenes();

    // A scene is a template with a controller on its root.
    template <class Controller>
    void Register(const QString& name) {
        Register(name, Controller::Template, [](Node& root) { Instantiate<Controller>(root); });
    }
    template <class Controller>
    void Register(const QString& name, const QString& path) {
        Register(name, path, [path](Node& root) { Instantiate<Controller>(root, path); });
    }
    // Starts compiling the scene's template in the background, for a load that is to come.
    void CompileAhead(const QString& name);
    bool Has(const QString& name) const { return known.contains(name); }
    // As if the scene had never been registered, as for a game whose table is not built.
    void Forget(const QString& name) { known.remove(name); }

    // Supersedes a load that has not been activated yet.
    std::shared_ptr<SceneLoad> LoadAsync(const QString& name);
    // Replaces the active scene at once. An empty name gives an empty scene.
    void Load(const QString& name);

    const QString& ActiveName() const { return activeName; }
    // The parent of everything that ends with the active scene.
    SceneNode& Root() { return *activeRoot; }
    // The parent of everything that lasts for the whole run.
    SceneNode& Persistent() { return *persistentRoot; }

    void Step();
    // Whether a scene is on its way in.
    bool Busy() const { return loading != nullptr; }
    void DestroyAll();

private:
    struct Definition {
        QString path;
        std::function<void(Node&)> build;
    };

    void Register(const QString& name, const QString& path, std::function<void(Node&)> build);

    QHash<QString, Definition> known;
    std::shared_ptr<SceneLoad> loading;
    QString activeName;
    SceneNode top;
    SceneNode* persistentRoot = nullptr;
    SceneNode* activeRoot = nullptr;
};

} // namespace engine
