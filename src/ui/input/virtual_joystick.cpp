/*
 * Turns the drag of one finger into a direction, an angle and a state that other code can read.
 * onStart derives all sizes from the canvas and subscribes to the parent's pointer events. A press
 * places the base and remembers the finger, moves are measured from startPosition, and a release
 * resets everything. Direction and angle are also written inside the dead zone, so readers have to
 * look at the state as well.
 */
#include "ui/input/virtual_joystick.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace ys {

REGISTER(VirtualJoystick);

namespace {

void makeSquare(const Image& image, float size) {
    RectTransform& rect = image.rectTransform();
    rect.setAnchors({}, {});
    rect.setPivot(Vec2(0.5f));
    rect.setOffsets({}, Vec2(size));
}

} // namespace

void VirtualJoystick::fields(Fields& f) {
    f("parent", parent)("canvasScaler", canvasScaler)("joystick", joystick)("joystickInside", joystickInside);
    f("screenRatio", screenRatio)("insideRatio", insideRatio)("deadZoneRatio", deadZoneRatio);
    f("followDistanceScreenRatio", followDistanceScreenRatio)("uiCamera", uiCamera);
}

void VirtualJoystick::onStart() {
    const Vec2 canvasSize = (canvasScaler ? canvasScaler : getComponentInParent<Canvas>())->rectTransform().size();
    const float shorterSide = std::min(canvasSize.x, canvasSize.y);
    // On a canvas of 1080 by 1920 the default ratios give a base of 216, a knob of 108 and a dead
    // zone of 21.6.
    const float joystickSize = screenRatio * shorterSide;
    const float insideSize = insideRatio * joystickSize;
    deadZoneSize = deadZoneRatio * joystickSize;
    maxDistance = followDistanceScreenRatio * shorterSide;
    // At this distance the knob's edge touches the base's edge: (216 - 108) / 2 = 54.
    insideMaxDistance = (joystickSize - insideSize) / 2;
    makeSquare(*joystick, joystickSize);
    makeSquare(*joystickInside, insideSize);

    parent->pointerDown.add(this, &VirtualJoystick::onPointerDown);
    parent->pointerUp.add(this, &VirtualJoystick::onPointerUp);
    parent->drag.add(this, &VirtualJoystick::onPointerMove);
    setShown(false);
}

void VirtualJoystick::setShown(bool shown) {
    joystick->object().setActive(shown);
    joystickInside->object().setActive(shown);
}

void VirtualJoystick::setStartPosition(Vec2 position) {
    const Vec3 point(position, 0);
    joystick->object().setPosition(uiCamera ? uiCamera->screenToWorldPoint(point) : point);
    joystickInside->object().setLocalPosition({});
    // Kept in screen units even when a camera places the base, because it is compared with event
    // positions.
    startPosition = position;
}

void VirtualJoystick::onPointerDown(const PointerEvent& event) {
    setShown(true);
    // The latest finger to go down takes the joystick over; moves of the earlier one are then
    // ignored.
    startId = event.pointerId;
    setStartPosition(event.position);
    state = VirtualJoystickState::DEAD_ZONE;
}

void VirtualJoystick::forcePointerUp() {
    startId = -1;
    direction = {};
    state = VirtualJoystickState::INACTIVE;
    setShown(false);
}

void VirtualJoystick::onPointerMove(const PointerEvent& event) {
    if (event.pointerId != startId || state == VirtualJoystickState::INACTIVE) return;
    const Vec2 offset = event.position - startPosition;
    const float length = glm::length(offset);
    direction = normalized(offset);
    // Pulls the base after the finger until the two are maxDistance apart. With a limit of 100 and
    // a finger 130 to the right, the base moves 30 to the right. The direction stays the same, so
    // the values below still hold.
    if (length > maxDistance) setStartPosition(event.position - direction * maxDistance);

    const bool atLimit = length > insideMaxDistance;
    const Vec2 knob = atLimit ? direction * insideMaxDistance : offset;
    // A knob at its limit counts as active even if the dead zone is set larger than its reach;
    // otherwise such a joystick could not become active.
    state = !atLimit && length < deadZoneSize ? VirtualJoystickState::DEAD_ZONE : VirtualJoystickState::ACTIVE;
    angle = glm::degrees(std::atan2(knob.y, knob.x));
    joystickInside->object().setLocalPosition({knob, 0});
}

} // namespace ys
