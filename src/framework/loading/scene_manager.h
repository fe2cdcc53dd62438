#pragma once

#include "framework/singletons/singleton.h"

#include <optional>

namespace ys {

class LoadingScreen;
struct SceneOperation;

enum class LoadingScreenType { Main, Mini };

/// Swaps the one scene that lies on top of the boot scene, behind a loading screen.
class SceneManager : public BaseSingleton<SceneManager> {
public:
    enum class TransitionType { None, Fading };
    using Callback = std::function<void(const std::string& sceneName)>;

    void fields(Fields& f) override;

    /// Shows the screen, waits `delay` seconds of real time, swaps the scenes, and calls back as the screen starts to
    /// go. It replaces a request whose swap has not begun; otherwise it waits for the end of that load. Throws when
    /// there is no such scene or screen.
    void LoadScene(std::string sceneName, LoadingScreenType loadingScreenType, TransitionType transitionType,
                   float delay, Callback onSceneLoaded = {});
    /// Keeps the screen of the current load up until the predicate holds.
    void AddCustomWaitFunction(std::function<bool()> predicate);

    const std::string& CurrentScene() const { return _currentScene; }
    /// From the launch or a request until its screen has gone.
    bool isLoading() const;

private:
    struct Request {
        std::string sceneName;
        Handle<LoadingScreen> screen;
        TransitionType transition;
        float delay;
        Callback onSceneLoaded;
    };

    void onAwake() override;
    void onStart() override;
    Handle<LoadingScreen> screenFor(LoadingScreenType type) const;
    void begin(Request request);
    Routine load(Request request);
    Routine swapScenes(std::string sceneName);
    void finish(const Request& request);

    /// Themed screens stand before the plain one of their type.
    std::vector<Handle<LoadingScreen>> _loadingScreens;
    float _finishWait = 0; // seconds at full progress
    float _initialDelay = 0;
    std::string _initialSceneName;

    std::string _currentScene;
    Handle<LoadingScreen> _currentLoadingScreen;
    std::vector<std::function<bool()>> _customWaitFunctions;
    RoutineHandle _load;
    /// The current load has begun to change the scenes, and can no longer be called off.
    bool _swapping = false;
    std::optional<Request> _queued;
};

} // namespace ys
