/*
 * Holds the loaded scenes and runs their loading, waking and unloading, along with searches and
 * counts across them. The free functions in Scenes forward to the one SceneList, whose first entry
 * is created with it and stays there for objects that outlive loads. A load copies a prototype's
 * children into a new scene, wakes them and then announces the scene. The async forms post the
 * same work to the engine and report through a shared operation.
 */
#include "engine/content/template_store.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/tree_cloner.h"

#include <algorithm>

namespace ys {
namespace {

std::shared_ptr<SceneOperation> runNextFrame(Action work) {
    auto operation = std::make_shared<SceneOperation>();
    // The posted work shares ownership of the operation, so it lives until then even if the caller
    // drops it. Both result fields are set before the signal, so listeners see the finished state.
    Engine::current().post([operation, work = std::move(work)] {
        safely(work);
        operation->progress = 1;
        operation->isDone = true;
        operation->completed();
    });
    return operation;
}

int countBelow(const SceneObject& object) {
    int count = object.childCount();
    // Counts descendants without the object itself: two children, one of which has three of its
    // own, give 2 + 3 = 5.
    for (int i = 0; i < object.childCount(); ++i) count += countBelow(object.child(i));
    return count;
}

Handle<SceneObject> findActiveBelow(const SceneObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        // An inactive object hides its whole subtree from the search. Otherwise an object is
        // tested before its descendants, and those before its next sibling.
        if (!child->activeSelf()) continue;
        if (child->name() == name) return child;
        if (const auto found = findActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene(std::string name) : _name(std::move(name)), _root(new SceneObject) {
    _root->_scene = this;
}

Scene::~Scene() = default;

SceneList::SceneList() {
    _scenes.push_back(std::make_unique<Scene>("Survivors"));
    systemOf<Lifecycle>().refreshActive(survivors().root());
}

Scene& SceneList::load(std::string_view name) {
    // The scene joins the list only once its content is copied, so an exception before that leaves
    // the list as it was.
    const SceneObject& prototype = systemOf<TemplateStore>().source("scenes/" + std::string(name))->prototype();
    auto owned = std::make_unique<Scene>(std::string(name));
    TreeCloner::cloneChildren(prototype, owned->root());
    Scene& scene = *_scenes.emplace_back(std::move(owned));

    // While this is set, active() returns the waking scene. The former value is put back
    // afterwards, because an object that wakes may itself load a scene.
    const auto outer = std::exchange(_waking, scene);
    systemOf<Lifecycle>().finishTree(scene.root());
    _waking = outer;
    safely([&] { loaded(scene); });
    return scene;
}

void SceneList::unload(Scene& scene) {
    auto& lifecycle = systemOf<Lifecycle>();
    lifecycle.destroyNow(scene.root());
    scene.expire();
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // Ownership moves out of the list first, so erasing the entry removes only an empty pointer.
    lifecycle.bury(std::move(*place));
    _scenes.erase(place);
}

void SceneList::unloadAll() {
    // All scenes are switched off, newest first, before any is destroyed. The survivors' scene
    // then stays in the list and loses only its objects.
    for (auto i = _scenes.size(); i-- > 0;) _scenes[i]->root().setActive(false);
    while (_scenes.size() > 1) unload(*_scenes.back());
    for (const auto& object : survivors().root().children())
        if (object) object->destroyImmediately();
}

Scene& SceneList::active() const {
    if (_waking) return *_waking;
    if (_active) return *_active;
    // Index 0 is the survivors' scene, so index 1 is the oldest of the others still loaded.
    return _scenes.size() > 1 ? *_scenes[1] : survivors();
}

std::vector<Handle<Scene>> SceneList::all() const {
    std::vector<Handle<Scene>> list;
    for (const auto& scene : _scenes) list.emplace_back(*scene);
    return list;
}

Scene& Scenes::load(std::string_view name) {
    return systemOf<SceneList>().load(name);
}

std::shared_ptr<SceneOperation> Scenes::loadAsync(std::string name) {
    return runNextFrame([name] { load(name); });
}

std::shared_ptr<SceneOperation> Scenes::unloadAsync(std::string name) {
    return runNextFrame([name] {
        // Looked up when the work runs, not when it was asked for. If no scene has the name by
        // then, nothing is unloaded and the operation still completes.
        if (const auto scene = find(name)) systemOf<SceneList>().unload(*scene);
    });
}

Scene& Scenes::active() {
    return systemOf<SceneList>().active();
}

void Scenes::setActive(Scene& scene) {
    systemOf<SceneList>().setActive(scene);
}

Handle<Scene> Scenes::find(std::string_view name) {
    for (const auto& scene : all())
        if (scene->name() == name) return scene;
    return nullptr;
}

std::vector<Handle<Scene>> Scenes::all() {
    return systemOf<SceneList>().all();
}

Signal<Scene&>& Scenes::loaded() {
    return systemOf<SceneList>().loaded;
}

Handle<SceneObject> findObjectNamed(std::string_view name) {
    for (const auto& scene : Scenes::all())
        if (const auto found = findActiveBelow(scene->root(), name)) return found;
    return nullptr;
}

int liveObjectCount() {
    int count = 0;
    for (const auto& scene : Scenes::all()) count += countBelow(scene->root());
    return count;
}

} // namespace ys
