#pragma once

#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"

#include <deque>

namespace ys {

class IToast {
public:
    /// Seconds on screen.
    virtual float Duration() const = 0;
    virtual void Show(bool withAnimation) = 0;
    virtual void Hide(bool withAnimation) = 0;

protected:
    ~IToast() = default;
};

/// A notice over the start menu. Each kind hears its own trigger and queues itself with the ToastManager.
class UIBaseToast : public Behaviour, public IToast {
public:
    void fields(Fields& f) override;

    float Duration() const override { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    void Show(bool withAnimation) override;
    void Hide(bool withAnimation) override;
    virtual bool canContinueDuringGamePlay() const { return _canContinueDuringGamePlay; }
    virtual void Initialize() {}
    /// Takes a running entrance or exit to its end.
    void finishAnimation() { _sequence.completeAndKill(); }

protected:
    /// Ends the toast and, in the menu, lets the footer open its page.
    void reportClick();

    Handle<SceneObject> _container;
    Tween _sequence;

private:
    float _duration = 3;
    bool _canContinueDuringGamePlay = false;
};

/// Shows the requested toasts one at a time, in order. It must stay active while the toasts' layer is switched off.
class ToastManager : public BaseSingleton<ToastManager> {
public:
    void fields(Fields& f) override;
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// Queues the first toast of that kind, if there is one. The builder fills it just before it shows.
    template <class T>
    Handle<T> Enqueue(std::function<void(T&)> builder = {}) {
        for (const auto& registered : _toasts) {
            const Handle<T> toast = registered.template as<T>();
            if (!toast) continue;
            enqueue({registered, builder ? Action([toast, builder] { builder(*toast); }) : Action()});
            return toast;
        }
        return {};
    }

    // The current toast ends at the end of the frame.
    void HideCurrentImmediately() { _time = 0; }
    void HideAllImmediately();

private:
    struct ToastData {
        Handle<UIBaseToast> toast;
        Action builder;
    };

    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onGameStateChanged(GameState state);
    void enqueue(ToastData request);
    Routine ToastCoroutine();
    void showNext();

    std::vector<Handle<UIBaseToast>> _toasts;
    std::deque<ToastData> _toastQueue;
    std::optional<ToastData> _currentToastData;
    float _time = 0; // seconds left for the current toast
    bool _isInitialized = false;
};

} // namespace ys
