#pragma once

#include "framework/events/behaviour.h"
#include "track/doors/door_controller.h"

namespace ys {

class BaseLevelStage;
class LevelStageSO;
class MeshRenderer;
class Text;

/// Builds a stage far behind the level and sends the runner there. It may ask for a year; until then it lets all pass.
class StageCreatorGate : public Behaviour {
public:
    enum class StageCreatorGateCondition { None, Year };

    void fields(Fields& f) override;
    bool CheckCondition() const;
    void DisableTheDoor();

protected:
    void onStart() override;
    virtual void OnPlayerTriggered();
    virtual void CreateLevelStage();

    Handle<LevelStageSO> _stageSo;

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onYearChanged(int oldYear, int year);
    void ToggleMaterialData(bool open);

    Handle<MeshRenderer> _renderer;
    Handle<SceneObject> _textRoot;
    Handle<Text> _textObject;
    MaterialData _materialData;
    StageCreatorGateCondition _condition = StageCreatorGateCondition::None;
    float _needValue = 0;

    Handle<BaseLevelStage> _levelStage;
    int _currentGateIdx = 0; // among the level's stage gates
    bool _isTriggered = false;
};

class BonusGate : public StageCreatorGate {};

/// Leads to the boss whom the player has yet to beat. Early levels hide it.
class BossGate : public StageCreatorGate {
public:
    void fields(Fields& f) override;
    int StageLevel() const { return _stageLevel; }
    void setStageLevel(int level);

private:
    void onStart() override;

    Handle<Text> _levelTextObject;
    int _stageLevel = 0;
};

} // namespace ys
