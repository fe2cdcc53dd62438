/*
 * Small helpers that each adjust their own object or a collider below it. The focus point and the
 * mesh baker work in the late update, after the frame's ordinary updates, while the flicker chases
 * random targets every frame and the interface scaling happens once.
 */
#include "track/effects/effect_helpers.h"

#include "engine/canvas/sprite_renderer.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/util/constants.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

namespace ys {
namespace {

constexpr float opaqueIntensity = 10;

} // namespace

REGISTER(WeaponFocusPoint);
REGISTER(LightFlicker2);
REGISTER(BakeMeshController);
REGISTER(MetaParticles);

void WeaponFocusPoint::onLateUpdate() {
    if (const auto player = GameManager::playerController) object().setPosition(player->object().position());
}

void LightFlicker2::fields(Fields& f) {
    f("amountIntensity", amountIntensity)("amountRange", amountRange)("amountPos", amountPos)("speed", speed);
}

void LightFlicker2::onStart() {
    light = getComponent<SpriteRenderer>();
    // Brings the opacity to the scale of the amount: 0.5 becomes 5, and with an amount of 3 the
    // flicker stays between 2 and 8, an opacity of 0.2 to 0.8.
    startIntensity = light->alpha() * opaqueIntensity;
    startRange = light->size.x / 2;
    startPos = object().localPosition();
    pickTarget();
}

void LightFlicker2::pickTarget() {
    targetValue = Random::insideUnitSphere();
    randomSpeed = Random::range(10.f, 40.f) * speed;
}

void LightFlicker2::onUpdate() {
    // One random point drives all three effects: x the opacity, y the radius and the whole vector
    // the position. Easing only nears its target, so being within 0.1 counts as arrival.
    if (glm::distance(currentValue, targetValue) < 0.1f) pickTarget();
    currentValue = lerp(currentValue, targetValue, Time::delta() * randomSpeed);
    light->setAlpha(clamp01((startIntensity + amountIntensity * currentValue.x) / opaqueIntensity));
    light->size = Vec2(2 * (startRange + amountRange * currentValue.y));
    object().setLocalPosition(startPos + currentValue * amountPos);
}

void BakeMeshController::onStart() {
    _meshCollider = getComponentInChildren<MeshCollider>();
}

void BakeMeshController::onLateUpdate() {
    if (!_meshCollider) return;
    const MeshRef pose = combineMeshes(_meshCollider->object());
    std::vector<Vec3> corners;
    // The collider takes plain triangles, three corners each, so vertices shared through the
    // indices are written out again.
    for (const auto index : pose->indices) corners.push_back(pose->vertices[index].position);
    _meshCollider->setTriangles(std::move(corners));
}

void MetaParticles::onAwake() {
    object().setLocalScale(object().localScale() * AppConstants::RES_HEIGHT_CHANGE_RATIO());
}

} // namespace ys
