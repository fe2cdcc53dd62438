/*
 * Runs one scene change at a time behind a loading screen. LoadScene checks a request and hands it
 * to begin, which starts the load routine; that shows the screen, waits, swaps the scenes, holds
 * the screen until the custom conditions are met and ends in finish. _swapping divides a load in
 * two: before it is set, a new request replaces the load; after that, the newest request waits in
 * _queued until finish takes it up.
 */
#include "framework/loading/scene_manager.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/loading/loading_screen.h"
#include "progress/season/season_manager.h"

#include <algorithm>

namespace ys {

REGISTER(SceneManager);

void SceneManager::fields(Fields& f) {
    f("_loadingScreens", _loadingScreens)("_finishWait", _finishWait);
    f("_initialDelay", _initialDelay)("_initialSceneName", _initialSceneName);
}

void SceneManager::onAwake() {
    BaseSingleton::onAwake();
    for (const auto& screen : _loadingScreens) screen->object().setActive(false);
}

void SceneManager::onStart() {
    // A LoadScene call made before this point has set the current screen, and takes precedence
    // over the initial scene.
    if (!_currentLoadingScreen)
        LoadScene(_initialSceneName, LoadingScreenType::Main, TransitionType::None, _initialDelay);
}

bool SceneManager::isLoading() const {
    return _currentScene.empty() ||
           std::ranges::any_of(_loadingScreens, [](const auto& screen) { return screen->object().activeSelf(); });
}

void SceneManager::LoadScene(std::string sceneName, LoadingScreenType loadingScreenType, TransitionType transitionType,
                             float delay, Callback onSceneLoaded) {
    // The checks here and in screenFor come before any change of state, so a request that throws
    // leaves the load under way as it was.
    if (transitionType != TransitionType::None && transitionType != TransitionType::Fading)
        throw std::out_of_range("transitionType");
    if (!Content::exists("scenes/" + sceneName))
        throw ContentError("[SceneManager::LoadScene] There is no scene " + sceneName);

    Request request{std::move(sceneName), screenFor(loadingScreenType), transitionType, delay,
                    std::move(onSceneLoaded)};
    // There is room for one waiting request: a later one overwrites it, and the callback of the
    // overwritten one is never called.
    if (_swapping)
        _queued = std::move(request);
    else
        begin(std::move(request));
}

void SceneManager::AddCustomWaitFunction(std::function<bool()> predicate) {
    // Without a current load the predicate is dropped. While a request is queued, the predicate
    // counts for the running load, since begin clears the list.
    if (_currentLoadingScreen) _customWaitFunctions.push_back(std::move(predicate));
}

Handle<LoadingScreen> SceneManager::screenFor(LoadingScreenType type) const {
    const auto seasons = SeasonManager::instance();
    const SeasonType season = seasons ? seasons->CurrentSeason() : SeasonType::None;
    for (const auto& screen : _loadingScreens)
        if (screen->serves(type, season)) return screen;
    throw ContentError("[SceneManager::LoadScene] There is no loading screen of type " + enumName(type));
}

void SceneManager::begin(Request request) {
    // A stopped routine never gets to finish, so its callback is not called, and its conditions
    // and screen have to be cleared here.
    _load.stop();
    _customWaitFunctions.clear();
    if (_currentLoadingScreen) _currentLoadingScreen->SetActive(false);
    _currentLoadingScreen = request.screen;
    // It may still be fading out from the last load, and has to start afresh.
    _currentLoadingScreen->SetActive(false);
    _load = start(load(std::move(request)));
}

Routine SceneManager::load(Request request) {
    if (request.transition == TransitionType::Fading) {
        const Tween fade = request.screen->FadeIn();
        co_await until([&] { return fade.isOver(); });
    } else {
        request.screen->SetActive(true);
    }
    request.screen->setEnableProgress(false);
    if (request.delay > 0) co_await realSeconds(request.delay);

    request.screen->setEnableProgress(true);
    co_await swapScenes(request.sceneName);
    co_await seconds(_finishWait);

    // A predicate may add another while it is awaited, which can reallocate the vector. Hence the
    // index, the copy, and the size read anew in each round, so that late conditions are awaited
    // too.
    for (std::size_t i = 0; i < _customWaitFunctions.size(); ++i) {
        const auto predicate = _customWaitFunctions[i];
        co_await until([&] {
            // A condition that throws must not keep the screen up for good.
            bool holds = true;
            safely([&] { holds = predicate(); });
            return holds;
        });
    }
    finish(request);
}

Routine SceneManager::swapScenes(std::string sceneName) {
    _swapping = true;
    std::vector<std::shared_ptr<SceneOperation>> operations;
    if (!_currentScene.empty()) operations.push_back(Scenes::unloadAsync(_currentScene));
    // The name changes as soon as the load is requested, so CurrentScene() can name a scene that
    // is not ready yet.
    _currentScene = sceneName;
    operations.push_back(Scenes::loadAsync(sceneName));
    operations.back()->completed.add([sceneName] {
        // A scene that could not be built has logged why.
        if (const auto scene = Scenes::find(sceneName)) Scenes::setActive(*scene);
    });

    for (float progress = 0; progress < 1;) {
        co_await endOfFrame();
        progress = 0;
        // The mean of the operations: an unload at 1 and a load at 0.5 give 0.75. The first load
        // has nothing to unload and follows its single operation.
        for (const auto& operation : operations) progress += operation->progress / float(operations.size());
        _currentLoadingScreen->setProgress(progress);
    }
}

void SceneManager::finish(const Request& request) {
    if (request.transition == TransitionType::Fading)
        request.screen->FadeOut();
    else
        request.screen->SetActive(false);
    // The manager is idle again before the callback runs, so a LoadScene call from there begins at
    // once instead of being queued.
    _currentLoadingScreen = nullptr;
    _customWaitFunctions.clear();
    _swapping = false;
    // This runs inside the routine that the handle names. Emptying it keeps a begin further down
    // from stopping that routine.
    _load = {};

    auto queued = std::exchange(_queued, std::nullopt);
    if (request.onSceneLoaded) safely([&] { request.onSceneLoaded(request.sceneName); });
    // A load begun by the callback wins, and the queued request is dropped.
    if (queued && !_currentLoadingScreen) begin(std::move(*queued));
}

} // namespace ys
