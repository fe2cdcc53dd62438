/*
 * Replaces the loaded scenes under the overlay of a TransitionAgent, and loads extra scenes on
 * top. pushScene starts the transition in; once the screen is covered, replaceScenes unloads the
 * old scenes, loads the new one while passing its progress to the agent, and starts the transition
 * out. _transition is set throughout and doubles as the busy flag, which is cleared when the
 * transition out calls back.
 */
#include "framework/loading/transition_scene_manager.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

REGISTER(TransitionSceneManager);

namespace {

std::shared_ptr<SceneOperation> loadAndActivate(const std::string& name) {
    const auto operation = Scenes::loadAsync(name);
    // The previous name is read when the load is requested, so the log gives the scene that was
    // active then, not the one active at completion.
    operation->completed.add([name, previous = Scenes::active().name()] {
        Log::info("[SceneManager::onActiveSceneChanged] Current: {0}, Next: {1}", previous, name);
        Scenes::setActive(*Scenes::find(name));
    });
    return operation;
}

void unload(const std::string& name) {
    Scenes::unloadAsync(name)->completed.add([name] { Log::info("[SceneManager::OnSceneUnloaded] {}", name); });
}

} // namespace

void TransitionSceneManager::fields(Fields& f) {
    f("_transitionAgent", _transitionAgent);
}

void TransitionSceneManager::onEnable() {
    Scenes::loaded().add(this, &TransitionSceneManager::OnSceneLoaded);
}

void TransitionSceneManager::onDisable() {
    Scenes::loaded().removeAll(this);
}

void TransitionSceneManager::OnSceneLoaded(Scene& scene) const {
    // The mode is derived from the list and not from the load: names entered by addScene are
    // logged as Additive, others as Single.
    const bool extra = std::ranges::count(_loadedAdditiveScenes, scene.name());
    Log::info("[SceneManager::OnSceneLoaded] {0}, Mode: {1}", scene.name(), extra ? "Additive" : "Single");
}

void TransitionSceneManager::onStart() {
    Log::info("[SceneManager::initialSceneOperations] Scene count: {0}, Scene count in BuildSettings: {1}",
              Scenes::all().size() - 1, Content::list("scenes").size());
    pushScene("GameScene");
}

void TransitionSceneManager::pushScene(const std::string& sceneName) {
    // A refused request must not end the tweens that the load under way waits for.
    if (!_transition) killAllTweens();
    pushScene(sceneName, DefaultTransition::defaultTransition());
}

void TransitionSceneManager::pushScene(const std::string& sceneName, std::shared_ptr<SceneTransition> transition) {
    for (const auto& name : std::exchange(_loadedAdditiveScenes, {})) unload(name);
    if (_transition)
        return Log::info("[SceneManager::loadSceneAsync] There is an active scene operation. Cannot execute operations "
                         "concurrently.");
    _transition = transition;
    // The clock starts here, so the logged cost includes the transition in and its wait.
    const auto covered = [this, sceneName, startTime = Time::unscaledNow()] {
        start(replaceScenes(sceneName, startTime));
    };
    // A transition may call back at once, as the default one does, so covered can run before this
    // call returns. _transition is therefore set first.
    _transitionAgent->transitionIn(transition, guarded(this, covered));
}

Routine TransitionSceneManager::replaceScenes(std::string sceneName, float startTime) {
    co_await nextFrame(); // the extra scenes are gone by then
    for (const auto& scene : Scenes::all())
        if (scene.get() != object().scene()) unload(scene->name());
    const auto operation = loadAndActivate(sceneName);
    while (!operation->isDone) {
        _transitionAgent->onSceneLoadingProgress(operation->progress);
        co_await nextFrame();
    }
    // The loop can end without having reported 1, and transitionOut switches the bar off, so the
    // full value has to be sent in between.
    _transitionAgent->onSceneLoadingProgress(1);
    Log::info("[SceneManager::onSceneLoadingComplete] Scenename: {0} Load Cost: {1}sec. ", sceneName,
              Time::unscaledNow() - startTime);
    // The callback may run inside this call and clear the member. The agent holds its own shared
    // pointer, which keeps the transition alive until its method returns.
    _transitionAgent->transitionOut(_transition, guarded(this, [this] { _transition = nullptr; }));
}

void TransitionSceneManager::addScene(const std::string& sceneName) {
    if (std::ranges::count(_loadedAdditiveScenes, sceneName))
        return Log::info("[SceneManager::loadAdditiveScene] Scene: {0} already loaded.", sceneName);
    loadAndActivate(sceneName);
    // The name is entered at once and not on completion, so a second call for a scene that is
    // still loading is turned away.
    _loadedAdditiveScenes.push_back(sceneName);
}

void TransitionSceneManager::unloadAdditiveScene(std::string sceneName) {
    // After adding "A" and then "B", the empty name unloads "B". With no extra scenes it stays
    // empty, and nothing is erased or unloaded.
    if (sceneName.empty() && !_loadedAdditiveScenes.empty()) sceneName = _loadedAdditiveScenes.back();
    // A name that is not in the list is ignored, so this cannot unload a scene that came through
    // pushScene.
    if (std::erase(_loadedAdditiveScenes, sceneName)) unload(sceneName);
}

} // namespace ys
