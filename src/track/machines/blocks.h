#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "track/props/hits.h"

namespace ys {

class BaseEvolvableObject;
class MagazineHolder;
class Text;

/// Swallows bullets.
class Wall : public Component {
    void onTriggerEnter(Collider& other) override { consumeBullet(other); }
};

/// A numbered block that sinks as it is shot, and keeps the prop behind it inert until it is down. Running into it
/// costs a year, and then it stays for good.
class BlockObject : public Behaviour {
public:
    void fields(Fields& f) override;
    float Value() const { return _value; }
    void setValue(float value) { OnValueChange(std::exchange(_value, value), value); }
    bool IsFinished() const { return _isFinished; }

protected:
    void guard(Handle<IBlockItemObject> item);

    Handle<IBlockItemObject> _guarded;

private:
    void onAwake() override;
    void onTriggerEnter(Collider& other) override;
    void OnValueChange(float oldValue, float newValue);
    void OnFinished();
    void puffSmoke() const;
    void showValue();

    Handle<SceneObject> _root, _blockMesh;
    Handle<Text> _textObject;
    float _targetY = 0; // the root's local height when it is down
    float _value = 0;
    float _particleScaleFactor = 1;

    Tween _tweener;
    float _initialValue = 0;
    float _initialY = 0;
    bool _isPlayerTriggered = false;
    bool _isFinished = false;
};

class BlockClock : public BlockObject {
    void fields(Fields& f) override;
};

class BlockDoor : public BlockObject {
    void fields(Fields& f) override;
};

class BlockSpreadShooting : public BlockObject {
    void fields(Fields& f) override;
};

/// Guards whichever magazine its holder makes.
class BlockMagazine : public BlockObject {
    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onMagazineCreated(BaseEvolvableObject& magazine);

    Handle<MagazineHolder> _magazineHolder;
};

} // namespace ys
