/*
 * Gives each kind of pet its own way to aim, move and shoot on top of the shared firing loop. That
 * loop calls doShotEffect after the bullets are out, and asks getSpawnPoints and the factors while
 * it prepares them. The kinds that override onUpdate run the base update first, so a volley leaves
 * with the pose of the frame before. Shot effects are tweens guarded by a flag, so a new shot does
 * not start a second one over the first.
 */
#include "run/pets/pet_kinds.h"

#include "engine/animation/blend_shapes.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "run/weapons/auto_aim.h"

#include <limits>

namespace ys {

REGISTER(PetController);
REGISTER(PetDoubleController);
REGISTER(PetBerthaController);
REGISTER(PetRapidController);
REGISTER(PetShotGunController);
REGISTER(PetSniperController);
REGISTER(PetTripleController);

void PetController::fields(Fields& f) {
    BasePetController::fields(f);
    f("_skinnedMeshRenderer", _skinnedMeshRenderer);
}

void PetController::doShotEffect(float fireRate) {
    if (std::exchange(_isShooting, true)) return;
    // Lasts at most 0.2 seconds, and less for fast pets: at 0.1 seconds between volleys the tween
    // takes 0.1.
    tweenValue(this, 0.f, 100.f, std::min(fireRate, 0.2f), [this](float weight) {
        _skinnedMeshRenderer->setWeight(0, weight);
    }).onComplete([this] { _isShooting = false; });
}

void RecoilPetController::fields(Fields& f) {
    BasePetController::fields(f);
    f("_recoilObject", _recoilObject);
}

void RecoilPetController::doShotEffect(float fireRate) {
    // While a kick is still running the object is away from its rest place. Reading that place now
    // would take the displaced one for rest, and the object would creep backwards shot by shot.
    if (std::exchange(_isRecoil, true)) return;
    const Vec3 rest = _recoilObject->localPosition();
    // The rotation carries the object's own forward into its parent's space, where local positions
    // are measured.
    _recoilObject->setLocalPosition(rest - _recoilObject->localRotation() * Axis::forward * 0.1f);
    tweenLocalMove(*_recoilObject, rest, std::max(fireRate, 0.05f)).link(this).onComplete([this] {
        _isRecoil = false;
    });
}

void PetBerthaController::fields(Fields& f) {
    // Without the call to the base, the recoil object and the shared firing fields would stay
    // unbound.
    RecoilPetController::fields(f);
    f("_powerFactor", _powerFactor);
}

void PetRapidController::fields(Fields& f) {
    RecoilPetController::fields(f);
    f("_speedFactor", _speedFactor);
}

void PetShotGunController::fields(Fields& f) {
    RecoilPetController::fields(f);
    f("_centerSpawnPoint", _centerSpawnPoint);
}

// Two bullets a volley; the random point is drawn anew for each.
BasePetController::Points PetShotGunController::getSpawnPoints() {
    return {_centerSpawnPoint, Random::pick(_bulletSpawnPoints)};
}

void PetSniperController::fields(Fields& f) {
    RecoilPetController::fields(f);
    f("_detectionRadius", _detectionRadius)("_shotingLayer", _shotingLayer);
}

void PetSniperController::onUpdate() {
    BasePetController::onUpdate();
    const Quat wanted = lookRotation(directionToTarget());
    // Turns by a share of the remaining angle: about a sixth in a frame of 1/60 second. The clamp
    // stops frames longer than 0.1 seconds from turning past the target. The pet also turns while
    // it may not fire.
    object().setRotation(glm::slerp(object().rotation(), wanted, clamp01(Time::delta() * 10)));
}

/// Level, because a prop's origin is on the ground and bullets must keep their height.
Vec3 PetSniperController::directionToTarget() const {
    constexpr std::size_t maxDetected = 20;
    const Vec3 from = object().position();
    // Half the depth of the box, whose center lies this far ahead, so it starts at the pet. A
    // radius of 4 gives a reach of 8 and covers 16 units of road.
    const float reach = 2 * _detectionRadius;
    auto found = Physics::overlapBox({0, from.y, from.z + reach}, {5, 1, reach}, {}, _shotingLayer);
    // The minimum keeps a short list from being padded with empty handles, which the loop would
    // then read through.
    found.resize(std::min(found.size(), maxDetected));

    Vec3 direction = Axis::forward;
    // Squared distances are enough to compare, and include height; only the resulting direction is
    // flattened. With no target the pet looks straight ahead.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& collider : found) {
        const Vec3 away = collider->object().position() - from;
        if (!isTargetable(*collider) || glm::dot(away, away) >= nearest) continue;
        nearest = glm::dot(away, away);
        direction = {away.x, 0, away.z};
    }
    return direction;
}

void PetTripleController::fields(Fields& f) {
    BasePetController::fields(f);
    f("_rotatingObject", _rotatingObject)("_rotateSpeed", _rotateSpeed);
}

void PetTripleController::onUpdate() {
    BasePetController::onUpdate();
    if (!canFire()) return;
    // Wrapped so that the angle stays small in a long run: 350 plus a step of 18 becomes 8.
    _angle = std::fmod(_angle + _rotateSpeed * Time::delta(), 360.f);
    _rotatingObject->setRotation(euler(0, 0, _angle));
}

} // namespace ys
