/*
 * Runs the queue of toasts, one at a time. `enqueue` adds a request and starts the coroutine if no
 * toast is current; the coroutine shows, waits and hides until the queue is empty. `_time` is the
 * shared control: setting it to zero makes the coroutine end the current toast at its next check,
 * with the usual animated exit.
 */
#include "ui/toasts/toast_manager.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "platform/log.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"

namespace ys {

REGISTER(ToastManager);
REGISTER(UIBaseToast);

void UIBaseToast::fields(Fields& f) {
    f("_container", _container)("_duration", _duration)("canContinueDuringGamePlay", _canContinueDuringGamePlay);
}

void UIBaseToast::Show(bool /*withAnimation*/) {
    finishAnimation();
    _container->setActive(true);
}

void UIBaseToast::Hide(bool /*withAnimation*/) {
    finishAnimation();
    _container->setActive(false);
}

void UIBaseToast::reportClick() {
    ToastManager::instance()->HideCurrentImmediately();
    // The toast passes itself along, so listeners can tell which kind was tapped.
    if (GameManager::gameState() == GameState::Menu) dispatchEvent(Events::ON_TOAST_CLICK, this);
}

void ToastManager::fields(Fields& f) {
    f("_toasts", _toasts);
}

void ToastManager::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &ToastManager::onGameStateChanged);
}

void ToastManager::Initialize() {
    for (const auto& toast : _toasts) {
        // Each toast is initialized on the first call only, but hidden without animation on every
        // call.
        if (!_isInitialized) toast->Initialize();
        toast->Hide(false);
    }
    _isInitialized = true;
    Log::info("[ToastManager::initialize()]");
}

void ToastManager::HideAllImmediately() {
    _time = 0;
    _toastQueue.clear();
}

void ToastManager::onGameStateChanged(GameState state) {
    // The current toast decides for the whole queue: if it may stay, the waiting ones stay too; if
    // not, they are all dropped.
    if (state != GameState::Menu && _currentToastData && !_currentToastData->toast->canContinueDuringGamePlay())
        HideAllImmediately();
}

void ToastManager::enqueue(ToastData request) {
    _toastQueue.push_back(std::move(request));
    if (!_currentToastData) start(ToastCoroutine());
}

Routine ToastManager::ToastCoroutine() {
    if (LevelManager::isCalendarLevel()) co_return;
    showNext();
    while (true) {
        _time -= Time::delta();
        if (_time <= 0) {
            _currentToastData->toast->Hide(true);
            if (_toastQueue.empty()) break;
            // The next toast starts in the same frame in which the last one begins its exit.
            showNext();
        }
        co_await endOfFrame();
    }
    // Kept until the queue has run out, so that requests made meanwhile only join the queue and
    // start no second coroutine.
    _currentToastData.reset();
}

void ToastManager::showNext() {
    _currentToastData = std::move(_toastQueue.front());
    _toastQueue.pop_front();
    UIBaseToast& toast = *_currentToastData->toast;
    toast.finishAnimation(); // the end of its last exit would undo the builder's work
    try {
        if (_currentToastData->builder) _currentToastData->builder();
    } catch (const std::exception& error) {
        // What was filled in shows; the queue must not stop here.
        Log::warning("[ToastManager] A toast could not be filled in: {}", error.what());
    }
    toast.Show(true);
    // Set after the builder and `Show`, so neither can shorten the toast's time.
    _time = toast.Duration();
}

} // namespace ys
