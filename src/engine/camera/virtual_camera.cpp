/*
 * Keeps the list of enabled virtual cameras, picks the one to show, and moves a camera towards its
 * target. track() places the camera first and turns it afterwards, each with its own damping.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"

namespace ys {
namespace {

struct EnabledCameras : System {
    std::vector<VirtualCamera*> list;
};

/// The share of a gap that closes in `delta` seconds, when a hundredth of it is left after `damping`.
float catchUp(float damping, float delta) {
    // With damping 1, half a second closes 0.9 of the gap; two steps of a quarter second leave the
    // same tenth, so the frame rate does not matter.
    return damping > 0 ? 1 - std::pow(0.01f, delta / damping) : 1;
}

} // namespace

REGISTER(VirtualCamera);

void VirtualCamera::fields(Fields& f) {
    f("priority", priority)("follow", follow)("followOffset", followOffset)("followWeight", followWeight);
    f("damping", damping)("lookAt", lookAt)("lookOffset", lookOffset)("lookDamping", lookDamping);
    f("fieldOfView", fieldOfView)("nearClip", nearClip)("farClip", farClip);
}

Handle<VirtualCamera> VirtualCamera::foremost() {
    VirtualCamera* best = nullptr;
    // On equal priority the camera enabled last wins. The result is null when none is enabled.
    for (VirtualCamera* camera : systemOf<EnabledCameras>().list)
        if (!best || camera->priority >= best->priority) best = camera;
    return best;
}

void VirtualCamera::track(float delta) {
    const ObjectId target = follow ? follow.id() : objectId();
    // A new follow target makes both position and rotation jump instead of gliding across the
    // scene.
    const bool jump = std::exchange(_tracked, target) != target;
    if (follow) {
        const Vec3 goal = follow->position() * followWeight + followOffset;
        const Vec3 share{catchUp(damping.x, delta), catchUp(damping.y, delta), catchUp(damping.z, delta)};
        object().setPosition(jump ? goal : glm::mix(object().position(), goal, share));
    }
    if (lookAt) {
        // Uses the position just set above, so the aim fits where the camera is now.
        const Quat goal = lookRotation(lookAt->position() + lookOffset - object().position());
        object().setRotation(jump ? goal : lerp(object().rotation(), goal, catchUp(lookDamping, delta)));
    }
}

void VirtualCamera::onEnable() {
    systemOf<EnabledCameras>().list.push_back(this);
    snap();
}

void VirtualCamera::onDisable() {
    std::erase(systemOf<EnabledCameras>().list, this);
}

} // namespace ys
