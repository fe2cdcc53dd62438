#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class Image;
class Text;

/// Animates the overlay of a TransitionAgent in and out, and calls back when it is done.
class SceneTransition {
public:
    virtual ~SceneTransition() = default;
    virtual void onTransitionIn(SceneObject& container, Action onTransitionComplete) = 0;
    virtual void onTransitionOut(SceneObject& container, Action onTransitionComplete) = 0;
    virtual bool showLoadingBar() const = 0;

    // Seconds.
    float transitionInDuration = 0;
    float transitionOutDuration = 0;
    float waitForSecAfterTransitionIn = 0;
    float waitForSecAfterTransitionOut = 0;
};

/// A plain cut, with the bar.
class DefaultTransition : public SceneTransition {
public:
    static std::shared_ptr<SceneTransition> defaultTransition() { return std::make_shared<DefaultTransition>(); }

    void onTransitionIn(SceneObject&, Action onTransitionComplete) override { onTransitionComplete(); }
    void onTransitionOut(SceneObject&, Action onTransitionComplete) override { onTransitionComplete(); }
    bool showLoadingBar() const override { return true; }
};

/// The overlay of the TransitionSceneManager. Its bar creeps on by itself, and jumps whenever the real load is ahead.
class TransitionAgent : public SingletonDontDestroy<TransitionAgent> {
public:
    void fields(Fields& f) override;

    void transitionIn(std::shared_ptr<SceneTransition> transition, Action onTransitionComplete);
    void transitionOut(std::shared_ptr<SceneTransition> transition, Action onTransitionComplete);
    void onSceneLoadingProgress(float progress);

private:
    struct FakeLoading {
        static constexpr float HALF_RATIO = 0.5f;

        float _currentRatio = 0;
        float lastTime = 0;
        float waitForSec = 0.05f;
    };

    void onUpdate() override;
    void show(float ratio);

    Handle<SceneObject> _container;
    Handle<Image> _loadingBar;
    Handle<Text> _progressText;
    bool _showLoadingBar = false;
    FakeLoading _fakeLoading;
};

} // namespace ys
