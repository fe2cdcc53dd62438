#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

/// A loaded file of assets/scenes/, and all that was put into it since.
class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& name() const { return _name; }
    /// A nameless object whose children are the scene's top objects.
    SceneObject& root() const { return *_root; }

private:
    friend class SceneList;
    std::string _name;
    std::unique_ptr<SceneObject> _root;
};

/// A load or unload that happens at the start of a later frame, in the order in which they were asked for.
struct SceneOperation {
    /// Exactly 1 once it is done.
    float progress = 0;
    bool isDone = false;
    /// After a loaded scene has woken and before its first updates.
    Signal<> completed;
};

namespace Scenes {

/// Adds the scene and wakes it before returning. The first one loaded becomes the active scene.
Scene& load(std::string_view name);
std::shared_ptr<SceneOperation> loadAsync(std::string name);
std::shared_ptr<SceneOperation> unloadAsync(std::string name);

/// The scene that receives new objects without a parent. While a scene wakes, that one does.
Scene& active();
void setActive(Scene& scene);
Handle<Scene> find(std::string_view name);
/// In the order of loading, after the scene of the objects that survive loads.
std::vector<Handle<Scene>> all();

/// A scene has woken; its first updates are still to come.
Signal<Scene&>& loaded();

} // namespace Scenes

/// Searches every loaded scene, also among components that have not woken. Too slow for use in every frame.
template <class T>
Handle<T> findObject(Search search = Search::Active) {
    for (const auto& scene : Scenes::all())
        if (auto found = scene->root().getComponentInChildren<T>(search)) return found;
    return nullptr;
}

template <class T>
std::vector<Handle<T>> findObjects(Search search = Search::Active) {
    std::vector<Handle<T>> found;
    for (const auto& scene : Scenes::all())
        for (const auto& match : scene->root().getComponentsInChildren<T>(search)) found.push_back(match);
    return found;
}

/// The first active object of that name in any scene.
Handle<SceneObject> findObjectNamed(std::string_view name);
int liveObjectCount();

} // namespace ys
