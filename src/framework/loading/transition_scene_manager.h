#pragma once

#include "framework/loading/transition_agent.h"

namespace ys {

/// A second scene loader, which replaces all scenes at each load and keeps a list of extra ones on top. It starts with
/// "GameScene". The game uses SceneManager; the two must not be combined.
class TransitionSceneManager : public SingletonDontDestroy<TransitionSceneManager> {
public:
    void fields(Fields& f) override;

    /// Ends every tween first, and uses the default transition.
    void pushScene(const std::string& sceneName);
    /// Refused while another is under way.
    void pushScene(const std::string& sceneName, std::shared_ptr<SceneTransition> transition);
    void addScene(const std::string& sceneName);
    /// The empty name stands for the one added last.
    void unloadAdditiveScene(std::string sceneName);

    bool playedAtLeastOneLevel = false;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void OnSceneLoaded(Scene& scene) const;
    Routine replaceScenes(std::string sceneName, float startTime);

    Handle<TransitionAgent> _transitionAgent;
    /// That of the load under way; none when idle.
    std::shared_ptr<SceneTransition> _transition;
    std::vector<std::string> _loadedAdditiveScenes;
};

} // namespace ys
