#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class BandDoorController;
class MeshRenderer;
class ParticleSystem;
class SpriteAtlasSO;
class SpriteRenderer;
class Text;

/// One door of the bullet-door machine. It gives its years only when the belt has filled it; hits on it feed the hand.
class BandDoor : public Behaviour {
public:
    void fields(Fields& f) override;

    /// `typeIndex` picks the look of the value box. A full door stays full.
    void bindData(int doorIndex, BandDoorController& doorController, int yearValue, int typeIndex);
    void updateYearValue(int yearValue, bool isUpdateText);
    void setAsFull();
    bool isFull() const { return _isFull; }
    void hide();
    /// The runner has passed a door of its row, which sinks into the road.
    void complete();

private:
    void onTriggerEnter(Collider& other) override;
    void onPassed(SceneObject& weapon);

    Handle<SpriteAtlasSO> _spriteAtlas;
    Handle<Text> _yearText; // its parent goes when the row is passed
    Handle<SpriteRenderer> _boxRenderer;
    Sprite _fullStar;
    Handle<MeshRenderer> _stickRenderer;
    MaterialRef _completeMat;
    Handle<SpriteRenderer> _completeWeaponImage;
    Sprite _completeWeaponSprite;
    std::vector<Handle<SpriteRenderer>> _sprites; // the star slots
    Handle<ParticleSystem> _fullEffect;
    Template<> _enterEffect;

    Handle<BandDoorController> _doorController;
    Tween _boxHop, _hitPunch;
    int _doorIndex = 0;
    int _year = 0;
    bool _isFull = false;
    bool _complete = false;
    bool _isHide = false;
};

} // namespace ys
