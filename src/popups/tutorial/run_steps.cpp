/*
 * Two steps that halt a run. In onActive() both make a temporary rectangle for the overlay and
 * arrange a pause, and a single cleanup method per step, release() or resume(), takes back both.
 * The pause is global state, so that cleanup has to run before another step or normal play takes
 * over.
 */
#include "popups/tutorial/run_steps.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "ui/hud/ultimate_ui.h"

namespace ys {

REGISTER(DoubleTapOnScreenStep);
REGISTER(ShowBasicInformationStep);

namespace {

/// A rectangle that only gives the overlay something to cut out.
Handle<RectTransform> makeArea(Vec2 centre, Vec2 size) {
    RectTransform& area = RectTransform::of(*SceneObject::create("TutorialArea"));
    area.setSize(size);
    area.object().setPosition(Vec3(centre, 0));
    return area;
}

} // namespace

void DoubleTapOnScreenStep::fields(Fields& f) {
    TutorialItemStepSO::fields(f);
    f("revealAreaRatio", revealAreaRatio);
}

void DoubleTapOnScreenStep::onTransitionIn() {
    UltimateManager::instance()->setUltimateTouchModeDeactive();
}

RectTransform& DoubleTapOnScreenStep::onActive() {
    UltimateManager::instance()->setUltimateTouchModeActive();
    // release() goes before deactivate(), which can start the next step within the same call when
    // there are no transitions. A later release would undo a pause set by that step.
    EventBus::add(Events::ON_ULTIMATE_ACTIVATED_BY_TAPPING, transform(), [this] {
        release();
        deactivate();
    });
    GameManager::isPause = true;
    // fail() cancels the step before it throws, so release() lifts the pause and the listener set
    // above.
    if (!findObject<UltimateUI>()) fail("[DoubleTapOnScreenStep::onActive] UltimateUI selectable is null!");
    // A ratio of 0.5 gives a rectangle of exactly the screen's size; the default of 1 makes it
    // twice as wide and high.
    _tempRT = makeArea(Screen::size() / 2.f, 2 * revealAreaRatio * Screen::size());
    return *_tempRT;
}

void DoubleTapOnScreenStep::release() {
    if (_tempRT) _tempRT->object().destroy();
    EventBus::remove(Events::ON_ULTIMATE_ACTIVATED_BY_TAPPING, transform());
    GameManager::isPause = false;
}

RectTransform& ShowBasicInformationStep::onActive() {
    if (!findObject<UltimateUI>()) fail("[ShowBasicInformationStep::onActive] ITutorialSelectable selectable is null!");
    _pendingPause = delayedCall(transform(), 0.1f, [] {
        GameManager::isPause = true;
        Time::setScale(0);
    });
    _tempRT = makeArea({}, {});
    return *_tempRT;
}

// With an out transition this runs twice, from onTransitionOut() and onStepCompleted(), so it must
// bear repeating. Killing the delayed call comes first: a step that ends within its 0.1 seconds
// would otherwise stop the clock after it had been set going again.
void ShowBasicInformationStep::resume() {
    _pendingPause.kill();
    if (_tempRT) _tempRT->object().destroy();
    GameManager::isPause = false;
    Time::setScale(1);
}

} // namespace ys
