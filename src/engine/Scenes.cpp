/*
 * Keeps the known scenes by name and swaps the active one under a common top node. LoadAsync only
 * notes the request; Step carries it out, preparing the template in one call and activating in a
 * later one, once that is allowed. Load does the swap itself.
 */
#include "engine/Scenes.h"

#include "engine/Engine.h"
#include "engine/Stage.h"

namespace engine {

Scenes::Scenes() : persistentRoot(&top.AddChild("persistent")), activeRoot(&top.AddChild()) {}

void Scenes::Register(const QString& name, const QString& path, std::function<void(Node&)> build) {
    known.insert(name, {path, std::move(build)});
}

void Scenes::CompileAhead(const QString& name) {
    if (const auto found = known.constFind(name); found != known.constEnd())
        Engine::Current().CompileAhead(found->path);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const QString& name) {
    if (!Has(name))
        throw std::logic_error("no scene is named " + name.toStdString());
    // Whoever waits for the superseded load sees it done, but its `onActivating` does not run.
    if (loading)
        loading->isDone = true;
    Engine::Current().WakeUp();
    return loading = std::make_shared<SceneLoad>(SceneLoad{name});
}

void Scenes::Load(const QString& name) {
    // Checked before anything is destroyed, so an unknown name leaves the active scene as it was.
    if (!name.isEmpty() && !Has(name))
        throw std::logic_error("no scene is named " + name.toStdString());
    activeRoot->Destroy();
    SceneNode& camera = Engine::Current().GetStage().Camera();
    // The camera outlasts the scene, so its movement must not carry over into the next.
    camera.KillTweens();
    camera.SetPosition({});

    activeName = name;
    activeRoot = &top.AddChild(name);
    if (!name.isEmpty())
        known[name].build(*activeRoot);
}

void Scenes::Step() {
    if (!loading)
        return;
    if (loading->progress < SceneLoad::Ready) {
        PrepareTemplate(known[loading->name].path);
        loading->progress = SceneLoad::Ready;
    } else if (loading->allowSceneActivation) {
        // Taken out first, so that a load requested during the activation is kept for the next
        // Step.
        const auto load = std::exchange(loading, nullptr);
        load->progress = 1;
        load->isDone = true;
        core::Call(load->onActivating);
        Load(load->name);
    }
}

void Scenes::DestroyAll() {
    activeRoot->Destroy();
    persistentRoot->Destroy();
}

} // namespace engine
