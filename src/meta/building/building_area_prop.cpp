/*
 * Gives the props of a plot their materials and their movements. Each prop lists its renderers
 * with their real materials, and Refresh puts on either those or the settlement's locked material.
 * A Building swaps the listed materials for copies of its own when it awakes, then drives progress
 * and glow through values on those copies. A prop has to be bound to its area before it is
 * refreshed as locked, because the locked material is reached through the area.
 */
#include "meta/building/building_area_prop.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/pools/object_pooler.h"
#include "meta/building/building_area.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "platform/log.h"
#include "ui/effects/building_prop_unlock.h"

namespace ys {

REGISTER(BuildingAreaProp);
REGISTER(WeaponProp);
REGISTER(Building);

void RendererMaterialData::fields(Fields& f) {
    f("renderer", renderer)("materials", materials);
}

void BuildingAreaProp::fields(Fields& f) {
    f("_enableAnimations", _enableAnimations)("_wobbleAnimation", _wobbleAnimation)("_rendererDatas", _rendererDatas);
}

void BuildingAreaProp::InitializeBindings(BuildingArea& area) {
    ParentArea = area;
}

void BuildingAreaProp::onAwake() {
    // Taken before any animation runs, as ScaleUp grows back to this size.
    _initialScale = object().localScale();
    // Must come before Refresh, which could put on the locked material and have it listed as the
    // real one. A list set in the content is kept.
    if (_rendererDatas.empty()) _rendererDatas = GetRendererMaterialDatas();
    Refresh();
}

std::vector<RendererMaterialData> BuildingAreaProp::GetRendererMaterialDatas() const {
    std::vector<RendererMaterialData> datas;
    for (const auto& renderer : getComponentsInChildren<MeshRenderer>()) {
        auto& data = datas.emplace_back(RendererMaterialData{renderer});
        // The order of the list is the order of the slots, which Refresh relies on when it puts
        // the materials back.
        for (int slot = 0; slot < renderer->materialCount(); ++slot)
            data.materials.push_back(renderer->sharedMaterial(slot));
    }
    return datas;
}

void BuildingAreaProp::setIsLocked(bool locked) {
    // Repaints only when the value changes, so setting the same state again costs nothing.
    if (std::exchange(_isLocked, locked) != locked) Refresh();
}

void BuildingAreaProp::Refresh() {
    for (const auto& [renderer, materials] : _rendererDatas) {
        if (_isLocked)
            renderer->setAllMaterials(ParentArea->ParentSettlement->Data()->lockedMaterial);
        else
            renderer->setMaterials(materials);
    }
}

void BuildingAreaProp::Jump() {
    if (!_enableAnimations) return;
    // Finishing the running tween first lands the prop at rest; otherwise the new jump would take
    // a height in mid-air as its ground.
    _tweener.completeAndKill();
    // Two yoyo loops go up and back down, 0.25 s in all, and end at the starting height.
    _tweener = tweenMoveY(object(), object().position().y + 0.25f, 0.125f).loops(2, LoopType::Yoyo);
}

void BuildingAreaProp::ScaleUp() {
    if (!_enableAnimations) return;
    _tweener.completeAndKill();
    _tweener = tweenScale(object(), _initialScale, 0.75f).from(Vec3(0)).ease(Ease::OutBack);
}

void BuildingAreaProp::PunchScaleOld() {
    // Skipped while another tween runs, so that punches do not pile up on a scale that is already
    // changing.
    if (_enableAnimations && !_tweener) _tweener = punchScale(object(), {0, 0.15f, 0}, 0.25f);
}

// The wobble is not stored in _tweener, so WaitForAnimations does not wait for it and the other
// movements do not see it.
void BuildingAreaProp::PunchScale() {
    if (!_enableAnimations || _tweener) return;
    const WobbleAnimation& wobble = _wobbleAnimation;
    JuiceBox::WobbleY(*this, wobble.scaleOffsetY, wobble.springForce, wobble.damping, wobble.interval, wobble.reset,
                      {});
}

// Takes a frame even when nothing runs, so a caller that loops on it cannot spin.
Routine BuildingAreaProp::WaitForAnimations() {
    if (_tweener)
        co_await _tweener;
    else
        co_await nextFrame();
}

void Building::fields(Fields& f) {
    BuildingAreaProp::fields(f);
    f("_animationDuration", _animationDuration)("_emissionAnimation", _emissionAnimation);
}

// The order matters: the base fills the renderer list, and InitializeMaterials needs both that
// list and Height.
void Building::onAwake() {
    BuildingAreaProp::onAwake();
    Height = renderer().bounds().size().y;
    InitializeMaterials();
}

/// Gives every slot a building material of its own, in the slot's colour and texture. A copy of a building makes new
/// ones too, so that damage to it does not show on the original.
void Building::InitializeMaterials() {
    const Material& shared = *WorldManager::instance()->SharedBuildingMaterial();
    for (RendererMaterialData& data : _rendererDatas) {
        for (MaterialRef& material : data.materials) {
            const auto own = std::make_shared<Material>(shared);
            // An empty slot keeps the colour and texture of the shared building material.
            if (material) {
                own->color = material->color;
                own->texture = material->texture;
            }
            own->setFloat("_MeshHeight", Height);
            own->setVector("_InitialScale", Vec4(object().localScale(), 0));
            own->setFloat("_Progress", 0);
            material = own;
        }
    }
    // The base's onAwake has already put on the old materials, so the renderers need the new
    // copies now.
    Refresh();
}

// Writes to the listed materials even while the locked one is worn, so the values are in place on
// unlocking. Use it only after InitializeMaterials, because before that the list holds materials
// that other objects may share.
void Building::setOnMaterials(std::string_view property, float value) {
    for (const RendererMaterialData& data : _rendererDatas)
        for (const MaterialRef& material : data.materials) material->setFloat(property, value);
}

// Moves the shown progress towards the wanted one. The exact solution stays stable for a long
// frame: from rest at 0 towards 1, a step of 0.15 s gives a gap of -1, a pull of -2 and a decay of
// 0.135, so about 0.59 is shown.
void Building::onUpdate() {
    if (_shownProgress == _progress) return;
    // One exact step of a critically damped spring.
    constexpr float smoothTime = 0.15f, stiffness = 2 / smoothTime;
    const float gap = _shownProgress - _progress;
    const float pull = (_progressVelocity + stiffness * gap) * Time::delta();
    const float decay = std::exp(-stiffness * Time::delta());
    _progressVelocity = (_progressVelocity - stiffness * pull) * decay;
    _shownProgress = _progress + (gap + pull) * decay;
    // The spring only creeps up on its goal, so the last bit is snapped. That makes the equality
    // test at the top stop the updates, and the next change starts from rest.
    if (std::abs(_shownProgress - _progress) < 1e-4f) {
        _shownProgress = _progress;
        _progressVelocity = 0;
    }
    setOnMaterials("_Progress", _shownProgress);
}

void Building::spawnBuildingPropUnlockVFX() {
    playEmissionEffect();
    playMeshPulseEffect();
}

void Building::playEmissionEffect() {
    const auto glow = [this](float strength) { setOnMaterials("_EmissionProgress", strength); };
    glow(1);
    // Killed rather than completed, since completing the old fade would write its final 0 over the
    // glow just set.
    _emissionSequence.kill();
    _emissionSequence = tweenValue(this, 1.f, 0.f, _animationDuration, glow).ease(_emissionAnimation);
}

void Building::playMeshPulseEffect() {
    const MeshRef& mesh = renderer().mesh();
    // Only the burst is dropped for such a mesh; spawnBuildingPropUnlockVFX has started the glow
    // before this.
    if (!mesh || mesh->triangleCount() < 1) {
        Log::info("[Building::spawnBuildingPropUnlockVFX] Mesh: {} {} Cancelling BuildingUnlock vfx.", object().name(),
                  mesh ? "triangle count less then 3!" : "is not readable!");
        return;
    }
    const Vec3 position = renderer().object().position();
    if (const auto burst =
            ObjectPooler::Spawn<BuildingPropUnlock>("Particle/BuildingUnlock", position, object().rotation()))
        burst->play(mesh, object().localScale());
}

// The movement and the glow run side by side, so the wait lasts as long as the longer one. An idle
// building takes two frames, one for each part.
Routine Building::WaitForAnimations() {
    co_await BuildingAreaProp::WaitForAnimations();
    if (_emissionSequence)
        co_await _emissionSequence;
    else
        co_await nextFrame();
}

Vec3 Building::centerOfBuilding() const {
    return renderer().bounds().center();
}

Vec3 Building::topOfBuilding() const {
    // The extents are half the size, so a centre at height 3 with an extent of 2 puts the top at
    // 5.
    return centerOfBuilding() + Axis::up * renderer().bounds().extents().y;
}

} // namespace ys
