/*
 * Keeps the pressed state of a control and works out from it how large the control is drawn. No
 * animation runs: feedbackScale() derives the size from the unscaled time since the last press or
 * release, so it goes on while the game's time stands still.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {
namespace {
constexpr float pressSeconds = 0.05f, releaseSeconds = 0.25f;
} // namespace

void Control::fields(Fields& f) {
    f("interactable", _interactable)("raycastTarget", raycastTarget);
    f("pressedScale", pressedScale)("greyWhenOff", greyWhenOff);
}

bool Control::isInteractable() const {
    if (!_interactable || !activeAndEnabled()) return false;
    for (const SceneObject* holder = &object(); holder; holder = holder->parent()) {
        const auto group = holder->getComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own lock, which therefore counts even when it ignores the
        // groups above.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Control::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    _pressed = true;
    _changedAt = Time::unscaledNow();
}

void Control::onPointerUp(const PointerEvent&) {
    // A release without a press, as on a locked control, leaves the time alone and starts no
    // spring.
    if (std::exchange(_pressed, false)) _changedAt = Time::unscaledNow();
}

void Control::onDisable() {
    _pressed = false;
}

float Control::feedbackScale() const {
    const float elapsed = Time::unscaledNow() - _changedAt;
    // Begins at 40 percent, so that even a short tap shows, and is fully in after 0.03 seconds:
    // 0.4 + 0.03 / 0.05 = 1.
    if (_pressed) return lerp(1, pressedScale, 0.4f + elapsed / pressSeconds);
    if (elapsed >= releaseSeconds) return 1;
    const float t = elapsed / releaseSeconds; // springs back, a little past its size
    // With a pressedScale of 0.93 it starts at 0.93, passes 1 at a third of the time, reaches
    // about 1.023 at two thirds and ends at 1.
    return 1 + (pressedScale - 1) * (1 - t) * std::cos(t * 1.5f * pi);
}

} // namespace ys
