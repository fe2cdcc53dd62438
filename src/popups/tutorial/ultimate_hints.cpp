/*
 * Runs two hints in turn, linked only by events. A true ON_ULTIMATE_TUTORIAL_STATUS arms the
 * first, which appears five seconds after the game enters GamePlay and pauses the run; a false
 * one, or GameOver, closes it. One second after closing, it raises ON_ULTIMATE_BUTTON_TUTORIAL, on
 * which the second hint waits for any guided tutorial to end, pauses again and stays until the
 * player continues or the run is over. _activate carries the first hint from arm() to close(), and
 * show() does nothing without it.
 */
#include "popups/tutorial/ultimate_hints.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "platform/preferences.h"
#include "popups/tutorial/tutorial_manager.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(UIDoubleTapTutorial);
REGISTER(UICooldownTutorial);

namespace {
/// A guided tutorial has the screen, and the pause, to itself.
bool isTutorialRunning() {
    const auto tutorials = TutorialManager::registeredInstance();
    return tutorials && tutorials->hasActiveTutorial();
}
} // namespace

void UIDoubleTapTutorial::fields(Fields& f) {
    f("_container", _container)("_hand", _hand)("_prompt", _prompt)("_scale", _scale);
}

void UIDoubleTapTutorial::onEnable() {
    addListener(Events::ON_ULTIMATE_TUTORIAL_STATUS, [this](bool active) { active ? arm() : close(); });
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        if (state == GameState::GamePlay && _activate) delayedCall(this, 5, [this] { show(); });
        if (state == GameState::GameOver) close();
    });
}

void UIDoubleTapTutorial::onUpdate() {
    if (Input::keyDown(Key::P)) dispatchEvent(Events::ON_ULTIMATE_TUTORIAL_STATUS, true);
    if (Input::keyDown(Key::L)) dispatchEvent(Events::ON_ULTIMATE_TUTORIAL_STATUS, false);
    if (_container->activeSelf()) _prompt->setActive(!UltimateManager::HasAnyActiveUltimate());
}

void UIDoubleTapTutorial::arm() {
    if (Preferences::getInt(KEY_TUTORIAL_DOUBLE_TAP) == 1) return;
    // Written on arming and not on showing, so a later status event stops at the test above.
    Preferences::setInt(KEY_TUTORIAL_DOUBLE_TAP, 1);
    _activate = true;
}

/// Only an ultimate's end lifts the pause, so there must still be one to start.
void UIDoubleTapTutorial::show() {
    if (!_activate || isTutorialRunning() || !UltimateManager::instance()->isCurrentUltimateAvailable()) return;
    _container->setActive(true);
    Sequence pulse = sequence(this).appendInterval(0.5f);
    // Two quick beats, like a double tap: at a scale of 0.8 the hand goes 0.8, 1, 0.8, 1 in 0.4
    // seconds, and with the rest before it one loop lasts 0.9.
    for (const float scale : {_scale, 1.f, _scale, 1.f}) pulse.append(tweenScale(*_hand, scale, 0.1f));
    _pulse = pulse.loops(-1);
    dispatchEvent(Events::ON_GAME_PAUSE, true);
}

void UIDoubleTapTutorial::close() {
    // The false status and GameOver can both arrive for one hint. Clearing the flag as it is
    // tested lets only the first of them lift the pause and call up the next hint.
    if (!std::exchange(_activate, false)) return;
    _pulse.kill();
    _container->setActive(false);
    dispatchEvent(Events::ON_GAME_PAUSE, false);
    delayedCall(this, 1, [this] { dispatchEvent(Events::ON_ULTIMATE_BUTTON_TUTORIAL); });
}

void UICooldownTutorial::fields(Fields& f) {
    f("_container", _container)("_maskImage", _maskImage)("_refCooldownButton", _refCooldownButton);
    f("_continueButton", _continueButton);
}

void UICooldownTutorial::onEnable() {
    addListener(Events::ON_ULTIMATE_BUTTON_TUTORIAL, [this] { start(showWhenFree()); });
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        // Without the test for a visible container, each GameOver would send an unpause for a hint
        // that is not on screen.
        if (state == GameState::GameOver && _container->activeSelf()) setShown(false);
    });
}

Routine UICooldownTutorial::showWhenFree() {
    while (isTutorialRunning()) co_await nextFrame();
    // After the run there is no button to point at.
    if (!GameManager::isRunning()) co_return;
    _maskImage->setPosition(_refCooldownButton->position());
    setShown(true);
}

void UICooldownTutorial::onStart() {
    _container->setActive(false);
    _continueButton->onClick.add(this, [this] { onClick_Continue(); });
}

void UICooldownTutorial::setShown(bool shown) {
    _container->setActive(shown);
    dispatchEvent(Events::ON_GAME_PAUSE, shown);
}

} // namespace ys
