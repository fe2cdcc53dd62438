#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "track/props/hits.h"

namespace ys {

class MeshRenderer;
class Text;
class TriggerCollider;

/// A door whose every hit builds more of the stairs behind it. Once it has sunk, it leads the runner up them and along
/// the raised floor, without steering.
class StairGate : public Behaviour, public IShootableItem {
public:
    void fields(Fields& f) override;
    /// The hits that are still needed.
    int Value() const { return _currentValue; }
    void setValue(int value);
    bool IsFinished() const { return _currentValue <= 0; }
    void onShootItem(float value, AttackType) override { setValue(_currentValue - toInt(value)); }

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onExitTriggered(Collider& other);
    void showValue();
    void showStairs();
    void sinkDoor();

    Handle<SceneObject> _doorRoot;
    Handle<Text> _valueTextObject;
    Handle<MeshRenderer> _doorRenderer;
    Handle<SceneObject> _stairsParent; // its children are the stairs, lowest first
    Handle<SceneObject> _floorParent;
    Handle<TriggerCollider> _exitCollider;
    int _needValue = 1;

    Handle<SceneObject> _playerTransform;
    Tween _punchTweener;
    int _currentValue = 0;
    bool _isPlayerTriggered = false;
};

} // namespace ys
