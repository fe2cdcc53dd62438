#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "run/player/track_events.h"
#include "track/mobility/mobility_data.h"
#include "track/props/hits.h"
#include "track/protectors/protector_data.h"

namespace ys {

class DoorProtectorController;
class MeshRenderer;
class ParticleSystem;
class Text;

enum class TutorialType { None, Stickman_Door };

/// A caption that a door shows until the player has done what it says once.
struct TutorialText {
    void fields(Fields& f);

    TutorialType tutorialType = TutorialType::None;
    std::string tutorialText;
};

/// The colours of one material slot of a door.
struct MaterialData {
    void fields(Fields& f);

    int matId = 0;
    Color defaultColor, wrongColor, thiefColor;
};

/// A gate with a number that every shot changes. The runner who passes through it takes the number into the run.
class DoorController : public Behaviour, public IBlockItemObject, public IShootableItem {
public:
    void fields(Fields& f) override;
    void SetBlockActive(bool active) override { _isBlockActive = active; }
    void onShootItem(float value, AttackType attackType) override;
    /// Takes it out of the game, unless it walks.
    void disableTheDoor();

    DoorType doorType() const { return _doorType; }
    float currentValue() const { return _currentValue; }
    /// Empty once it is gone.
    Handle<DoorProtectorController> protector() const { return _protectorController; }
    /// It takes shots and the runner.
    bool isOpen() const { return _active && !_isBlockActive && !_mobilityData.isCarried(); }

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;

    void createProtector();
    void onProtectorDestroyed();
    void enter();
    void tookDamage(const Collider* shot, float damage);
    void playHit();
    void updateValue();
    Color colorOf(const MaterialData& data) const;
    void checkTutorial(TutorialType type, bool isInit, bool isComplete);

    DoorType _doorType = DoorType::Year;
    Handle<SceneObject> _textsRoot;
    Handle<Text> _doorNameText, _increaseAmountText, _increaseRedAmountText, _currentValueText, _tutorialText;
    std::vector<TutorialText> _tutorialList;
    float _initValue = 0;
    float _increaseAmount = 0.1f; // for each shot; a money door takes the shot's power instead
    Handle<MeshRenderer> _renderer;
    bool _enableRotateTexts = false;
    bool _isValueUnlimited = false;
    bool _isProtected = false;
    DoorProtectorType _protectorType = DoorProtectorType::None;
    std::vector<MaterialData> _materialDatas;
    MobilityData _mobilityData;
    /// The doors that are disabled when the runner takes this one.
    std::vector<Handle<DoorController>> _onHitDoorCallback;
    Handle<ParticleSystem> _hitEffect;
    Template<ParticleSystem> _enterEffect; // takes the colour of the first material

    Handle<DoorProtectorController> _protectorController;
    float _currentValue = 0;
    Vec3 _initLocalScale{1};
    Tween _scaleTweener, _numberTweener;
    bool _active = true;
    bool _isBlockActive = false;
    bool _isTaken = false;
    int _moneyUpperLimit = 200;
    float _lastTimeHit = 0;
};

} // namespace ys
