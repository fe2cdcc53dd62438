/*
 * Moves magazines from the track to the bullet doors. Every enabled band hears of a magazine, and
 * all of them work out the same winner from the shared list of enabled bands, so just one picks it
 * up. The magazine then jumps onto the belt, is given its door controller on landing, and is
 * carried forward each frame until it is handed over or destroyed.
 */
#include "track/band/band_controller.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "track/band/band_door_controller.h"
#include "track/magazines/rolling_bullets_prop.h"

#include <algorithm>
#include <limits>

namespace ys {

namespace {

constexpr float handOverDistance = 5;

std::vector<const BandController*> enabledBands;

// An empty handle counts as infinitely far, so it loses every search for the nearest.
float depthOf(const Handle<BandDoorController>& controller) {
    return controller ? controller->object().position().z : std::numeric_limits<float>::infinity();
}

// Lands 3 units ahead of the magazine. A rolling one is measured by its spiral, not by its
// transform.
float landingDepth(const IEvolvable& magazine) {
    const auto* rolling = dynamic_cast<const IRollingBulletsProp*>(&magazine);
    return (rolling ? rolling->GetSpiralPosition() : magazine.transform().position()).z + 3;
}

} // namespace

REGISTER(BandConveyor);
REGISTER(BandController);

void BandConveyor::fields(Fields& f) {
    f("_bandSpeed2", _bandSpeed2);
}

void BandConveyor::onAwake() {
    _meshRenderer = getComponent<MeshRenderer>();
}

void BandConveyor::onUpdate() {
    // Wrapped to one texture repeat, which looks the same and keeps the offset small.
    _meshRenderer->material(1)->textureOffset = {0, repeat(Time::now() * _bandSpeed2, 1)};
}

void BandController::fields(Fields& f) {
    BandConveyor::fields(f);
    f("_flowSpeed2", _flowSpeed2);
}

void BandController::onAwake() {
    BandConveyor::onAwake();
    _bandDoorController = getComponentsInChildren<BandDoorController>();
}

void BandController::onEnable() {
    enabledBands.push_back(this);
    addListener(Events::ON_MAGAZINE_TO_BAND, &BandController::onMagazineToBand);
}

void BandController::onDisable() {
    std::erase(enabledBands, this);
    removeAllListeners();
}

void BandController::onMagazineToBand(Handle<IEvolvable> magazine) {
    const float depth = landingDepth(*magazine);
    const auto nextDoors = [depth](const BandController* band) { return depthOf(band->nearestControllerAfter(depth)); };
    // With the next doors at depths 40 and 70, the band with 40 takes it. On a tie the first in
    // the list wins, also when no band has doors ahead and all depths are infinite, so the
    // magazine is never taken twice or left behind.
    if (std::ranges::min(enabledBands, {}, nextDoors) == this) addCarriedObject(magazine);
}

void BandController::addCarriedObject(Handle<IEvolvable> magazine) {
    SceneObject& body = magazine->transform();
    body.setParent(nullptr);
    const Vec3 landing{Vec2(object().position()), landingDepth(*magazine)};
    // The controller is looked up on landing, from the magazine's position at that moment. Until
    // then the magazine is not in the list and onUpdate leaves it to the jump.
    tweenJump(body, landing, 1, 1, 0.5f).ease(Ease::Linear).link(this).onComplete([this, magazine] {
        _carriedObjects.push_back({magazine, findNeareastBandDoorControllerBy(*magazine)});
    });
}

Handle<BandDoorController> BandController::findNeareastBandDoorControllerBy(const IEvolvable& magazine) const {
    return nearestControllerAfter(magazine.transform().position().z);
}

Handle<BandDoorController> BandController::nearestControllerAfter(float depth) const {
    Handle<BandDoorController> nearest;
    for (const auto& controller : _bandDoorController)
        if (depthOf(controller) > depth && depthOf(controller) < depthOf(nearest)) nearest = controller;
    return nearest;
}

void BandController::onUpdate() {
    // The predicate also does the moving: it runs once for each magazine and drops those whose
    // ride is over.
    std::erase_if(_carriedObjects, [this](const SlideObject& slide) { return !carry(slide); });
    BandConveyor::onUpdate();
}

bool BandController::carry(const SlideObject& slide) const {
    if (!slide.magazine) return false;
    SceneObject& body = slide.magazine->transform();
    body.translate(Axis::forward * _flowSpeed2 * Time::delta());
    // No doors lay ahead at landing, so the magazine goes on its first carried frame.
    if (!slide.controller) {
        body.destroy();
        return false;
    }
    // With doors at depth 40, a magazine at 34 rides on and one at 36 is handed over.
    if (depthOf(slide.controller) - body.position().z >= handOverDistance) return true;
    slide.controller->addMagazine(slide.magazine);
    return false;
}

} // namespace ys
