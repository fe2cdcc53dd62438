/*
 * Runs gates that build their stage up front, keep it inactive and switch it on when a collider
 * tagged Weapon enters. Starting a gate takes the next index from the level, places the stage by
 * that index and paints the door by whether its condition holds. Year changes repaint the door
 * until it has been triggered or disabled. On entry the gate hides itself, links the stage back to
 * itself and announces the start. A boss gate picks its stage by level before the shared start
 * runs.
 */
#include "track/stages/stage_gates.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/theme_assets.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet.h"
#include "run/levels/level.h"
#include "run/levels/level_manager.h"
#include "run/player/track_events.h"
#include "track/props/hits.h"
#include "track/stages/level_stage.h"

namespace ys {
namespace {

/// Stages lie this far apart, behind the level's start.
constexpr float stageSpacing = 1500;

} // namespace

REGISTER(BonusGate);
REGISTER(BossGate);

void StageCreatorGate::fields(Fields& f) {
    f("_renderer", _renderer)("_textRoot", _textRoot)("_textObject", _textObject)("_materialData", _materialData);
    f("_stageSo", _stageSo)("_condition", _condition)("_needValue", _needValue);
}

void StageCreatorGate::onEnable() {
    InstantData::addListener(this, &StageCreatorGate::onYearChanged);
}

void StageCreatorGate::onDisable() {
    InstantData::removeListener(this);
}

void StageCreatorGate::onStart() {
    // The count is shared through the level, so each gate that starts takes its own index and its
    // stage a place of its own.
    _currentGateIdx = findObject<Level>()->GeneratableGateCount++;
    CreateLevelStage();
    const bool asksForYear = _condition == StageCreatorGateCondition::Year;
    if (!asksForYear && _condition != StageCreatorGateCondition::None)
        throw std::out_of_range("Unknown gate condition");
    _textRoot->setActive(asksForYear);
    _textObject->setText(asksForYear ? toText(_needValue) : "");
    ToggleMaterialData(CheckCondition());
    hideFromAutoAim(object());
}

// Without a stage template nothing is built, and onTriggerEnter then ignores every touch. The
// added 1 keeps the first stage off the origin: index 0 lands 1500 behind it, index 1 lands 3000
// behind.
void StageCreatorGate::CreateLevelStage() {
    if (!_stageSo || !_stageSo->stageTemplate()) return;
    _levelStage = instantiate(_stageSo->stageTemplate(), Axis::forward * (-stageSpacing * float(_currentGateIdx + 1)));
    _levelStage->object().setActive(false);
}

bool StageCreatorGate::CheckCondition() const {
    return _condition == StageCreatorGateCondition::None ||
           (_condition == StageCreatorGateCondition::Year && _needValue <= float(InstantData::year()));
}

// The flag also stops later year changes from repainting the door.
void StageCreatorGate::DisableTheDoor() {
    _isTriggered = true;
    if (const auto collider = getComponent<Collider>()) collider->destroyComponent();
}

void StageCreatorGate::onYearChanged(int, int year) {
    if (!_isTriggered && _condition == StageCreatorGateCondition::Year) ToggleMaterialData(_needValue <= float(year));
}

void StageCreatorGate::ToggleMaterialData(bool open) {
    _renderer->material(_materialData.matId)->color = open ? _materialData.defaultColor : _materialData.wrongColor;
}

// A closed gate returns before it looks at what came in, so bullets are not used up on it. The
// flag is set before the stage starts, so a second touch cannot start it again.
void StageCreatorGate::onTriggerEnter(Collider& other) {
    if (_isTriggered || !_levelStage || !CheckCondition()) return;
    if (other.hasTag(Tags::Weapon)) {
        _isTriggered = true;
        object().setActive(false);
        _levelStage->object().setActive(true);
        // Linked before OnPlayerTriggered, so that listeners to its event find the stage active
        // and aware of its gate.
        _levelStage->Gate = this;
        OnPlayerTriggered();
    } else if (const auto bullet = bulletOf(other)) {
        bullet->onHit();
        AudioPlayer::PlaySFX(AudioFX::DoorHit);
    }
}

void StageCreatorGate::OnPlayerTriggered() {
    _levelStage->SetSkybox();
    AudioPlayer::PlaySFX(AudioFX::PortalIn);
    dispatchEvent(Events::ON_LEVEL_STAGE_STARTED, {this, _levelStage});
}

void BossGate::fields(Fields& f) {
    StageCreatorGate::fields(f);
    f("_levelTextObject", _levelTextObject);
}

void BossGate::setStageLevel(int level) {
    _stageLevel = level;
    _stageSo = GameData::GetBossStageByLevel(level);
    _levelTextObject->setText(toText(level));
}

void BossGate::onStart() {
    if (LevelManager::instance()->level() < RemoteService::getInt(RemoteKeys::boss_gate_level_first_integer, 50))
        object().setActive(false);
    // Must come before the shared start, which builds the stage from the _stageSo chosen here.
    setStageLevel(InventoryManager::bossGateLevel());
    StageCreatorGate::onStart();
}

} // namespace ys
