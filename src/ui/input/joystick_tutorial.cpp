/*
 * Fades a hint in and out while its hand moves by a sine path. The state turns ACTIVE only when
 * the fade in is complete, and a press closes the hint only in that state and after the minimum
 * time.
 */
#include "ui/input/joystick_tutorial.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/canvas_tweens.h"

namespace ys {

REGISTER(JoystickTutorial);

namespace {
constexpr float FadeSeconds = 0.35f;
}

void JoystickTutorial::fields(Fields& f) {
    f("background", background)("hand", hand)("minShowDuration", minShowDuration)("handSpeed", handSpeed);
    f("handMovementArea", handMovementArea)("canvasGroup", canvasGroup);
}

void JoystickTutorial::onAwake() {
    // If show is what first wakes the object, this runs inside its setActive call. That is why
    // show sets the flag beforehand.
    if (!_askedToShow) object().setActive(false);
}

void JoystickTutorial::show() {
    killTweens(canvasGroup);
    _askedToShow = true;
    object().setActive(true);
    tweenFade(*canvasGroup, 1, FadeSeconds).from(0.f).link(this).onComplete([this] {
        // The minimum time starts here, after the fade, whatever onUpdate has subtracted until
        // then.
        minShowCounter = minShowDuration;
        state = JoystickTutorialState::ACTIVE;
    });
}

void JoystickTutorial::hide() {
    // Set before the fade, or onUpdate would call hide again in each frame of a long press and
    // restart it.
    state = JoystickTutorialState::CLOSING;
    killTweens(canvasGroup);
    tweenFade(*canvasGroup, 0, FadeSeconds).link(this).onComplete([this] {
        object().setActive(false);
        state = JoystickTutorialState::CLOSED;
    });
}

void JoystickTutorial::onUpdate() {
    const float phase = Time::now() * handSpeed;
    const Vec2 reach = background->size() / 2.f * handMovementArea;
    // The height runs at twice the rate of the width: at a phase of a quarter pi it is at its
    // peak, and at half pi it is back at zero while x is at its furthest.
    hand->object().setLocalPosition({reach.x * std::sin(phase), reach.y * std::sin(2 * phase), 0});

    minShowCounter -= Time::delta();
    if (minShowCounter <= 0 && state == JoystickTutorialState::ACTIVE && Input::mouseButton()) hide();
}

} // namespace ys
