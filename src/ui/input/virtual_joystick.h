#pragma once

#include "engine/scene/component.h"

namespace ys {

class Camera;
class Canvas;
class EventTrigger;
class Image;
struct PointerEvent;

enum class VirtualJoystickState { INACTIVE = 0, DEAD_ZONE = 1, ACTIVE = 2 };

/// A joystick that appears where a finger goes down, and follows it when it is dragged too far.
class VirtualJoystick : public Component {
public:
    void fields(Fields& f) override;

    /// Puts its centre at a point of the screen.
    void setStartPosition(Vec2 position);
    void onPointerDown(const PointerEvent& event);
    void onPointerMove(const PointerEvent& event);
    void onPointerUp(const PointerEvent&) { forcePointerUp(); }
    void forcePointerUp();

    Vec2 direction;  ///< Of length 1, or zero at the centre.
    float angle = 0; ///< Degrees anticlockwise from the right.
    VirtualJoystickState state = VirtualJoystickState::INACTIVE;
    Vec2 startPosition;

private:
    void onStart() override;
    void setShown(bool shown);

    Handle<EventTrigger> parent;
    Handle<Canvas> canvasScaler; // its shorter side is the unit of the ratios
    Handle<Image> joystick;
    Handle<Image> joystickInside;
    float screenRatio = 0.2f;
    float insideRatio = 0.5f;   // of the base
    float deadZoneRatio = 0.1f; // of the base
    float followDistanceScreenRatio = 100;
    Handle<Camera> uiCamera;

    float deadZoneSize = 0;
    float maxDistance = 0;
    float insideMaxDistance = 0;
    int startId = 0; // the finger that holds it
};

} // namespace ys
