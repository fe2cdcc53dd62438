// For recording videos and looking at models.

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

/// A hand on a screen canvas that follows the mouse and dips with its button.
class CPIHand : public Component {
public:
    void fields(Fields& f) override { f("scaleOnPress", scaleOnPress)("maxSpeed", maxSpeed); }

private:
    void onUpdate() override {
        object().setPosition(
            moveTowards(object().position(), Vec3(Input::mousePosition(), 0), maxSpeed * Time::delta()));
        if (Input::mouseButtonDown()) scaleTo(scaleOnPress);
        if (Input::mouseButtonUp()) scaleTo(1);
    }
    void scaleTo(float scale) {
        killTweens(object());
        tweenScale(object(), scale, 0.15f);
    }

    float scaleOnPress = 0.8f;
    float maxSpeed = 6000; // units a second
};
REGISTER(CPIHand);

/// The right mouse button turns its object, the middle one moves it, and the wheel scales it.
class MouseDragOrbit : public Component {
public:
    void fields(Fields& f) override {
        f("_rotateSpeedX", _rotateSpeedX)("_rotateSpeedY", _rotateSpeedY)("_zoomSpeed", _zoomSpeed);
        f("_panSpeed", _panSpeed)("_rotateLerp", _rotateLerp)("_zoomClamp", _zoomClamp);
    }

private:
    /// From the mouse back to where it was a frame ago, while the button is held. A zero record means no press.
    static Vec2 dragOf(int button, Vec2& record) {
        if (Input::mouseButtonDown(button)) record = Input::mousePosition();
        if (Input::mouseButtonUp(button)) record = {};
        if (!Input::mouseButton(button) || record == Vec2(0)) return {};
        return std::exchange(record, Input::mousePosition()) - Input::mousePosition();
    }

    void onUpdate() override {
        _needRotate += dragOf(1, _lastMousePositionRight) * Vec2(_rotateSpeedX, _rotateSpeedY);
        const Vec2 pan = dragOf(2, _lastMousePositionMid) * _panSpeed;
        object().translate(object().up() * pan.y + object().right() * pan.x);
        _currentScale = clamp(_currentScale + glm::sign(Input::wheel()) * _zoomSpeed, _zoomClamp.x, _zoomClamp.y);

        const Vec2 turn = _needRotate * _rotateLerp;
        object().setRotation(angleAxis(turn.y, Axis::right) * angleAxis(turn.x, Axis::up) * object().rotation());
        object().setLocalScale(_currentScale);
        _needRotate -= turn;
    }

    float _rotateSpeedX = 0.3f, _rotateSpeedY = -0.3f; // degrees a screen unit
    float _zoomSpeed = 0.1f, _panSpeed = -0.01f;
    float _rotateLerp = 0.2f; // the share of the turn still due that each frame makes
    Vec2 _zoomClamp{0.5f, 3};
    Vec2 _lastMousePositionRight, _lastMousePositionMid;
    Vec2 _needRotate;
    float _currentScale = 1;
};
REGISTER(MouseDragOrbit);

// Markers for an editor's shortcuts. They do nothing in the game.
class EasyShortCutLockInspector : public Component {};
REGISTER(EasyShortCutLockInspector);
class TransformShortcutsInspector : public Component {};
REGISTER(TransformShortcutsInspector);

} // namespace ys
