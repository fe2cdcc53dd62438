#pragma once

#include "engine/scene/component.h"

namespace ys {

class CanvasGroup;
class RectTransform;

enum class JoystickTutorialState { ACTIVE = 0, CLOSING = 1, CLOSED = 2 };

/// A hand that draws a figure of eight over the joystick's area until the player touches the screen.
class JoystickTutorial : public Component {
public:
    void fields(Fields& f) override;
    void show();
    void hide();

    JoystickTutorialState state = JoystickTutorialState::CLOSED;

private:
    void onAwake() override;
    void onUpdate() override;

    Handle<RectTransform> background;
    Handle<RectTransform> hand;
    float minShowDuration = 1;     // seconds
    float handSpeed = 2;           // radians a second
    float handMovementArea = 0.6f; // share of the background
    Handle<CanvasGroup> canvasGroup;
    float minShowCounter = 0;
    bool _askedToShow = false;
};

} // namespace ys
