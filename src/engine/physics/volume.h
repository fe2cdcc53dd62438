#pragma once

#include "engine/physics/collider.h"

struct btDbvtNode;

namespace ys {

/// A collider as the physics sees it: a shape placed in the world, brought up to date only when something changed.
struct Volume : std::enable_shared_from_this<Volume> {
    /// Cheap when nothing has changed.
    void refresh() {
        if (stale || poseVersion != object->poseVersion() || layer != object->layer()) update();
    }

    SceneObject* object = nullptr;
    std::uint32_t poseVersion = 0;
    int layer = 0;
    bool stale = true;   ///< Something other than the pose has changed.
    bool changed = true; ///< Updated since the triggers last looked.
    bool isTrigger = false;
    bool isAlignedBox = false; ///< Its bounds are its exact shape.
    /// Rises with every collider that is enabled, and so orders them; 0 while it is switched off.
    std::uint64_t id = 0;
    std::uint32_t revision = 0;

    Collider* collider = nullptr;
    Handle<RigidBody> body;
    std::vector<ObjectId> ignored; ///< Colliders that it never meets.
    std::shared_ptr<btCollisionShape> shape;
    Vec3 localCenter;
    Vec3 scale;
    Vec3 center;
    Quat rotation;
    Bounds bounds;

    /// What the triggers remember of it.
    struct Track {
        btDbvtNode* leaf = nullptr;
        bool hasBody = false;
        Vec3 center;
        Vec3 travel; ///< In the latest step.
        long long movedInStep = -1;
    } track;

private:
    void update();
};

/// One enabled spell of a collider: it ends for good when the collider is switched off.
struct VolumeRef {
    bool live() const { return volume->id == id; }
    Volume* operator->() const { return volume.get(); }
    Volume& operator*() const { return *volume; }

    std::shared_ptr<Volume> volume;
    std::uint64_t id;
};

/// Calls `tell` on the components of the collider's object, then on those of its body's object.
template <class Tell>
void tellContact(const Handle<Collider>& collider, const Handle<Component>& body, Tell tell) {
    if (!collider) return;
    SceneObject* const own = &collider->object();
    for (SceneObject* object : {own, body && &body->object() != own ? &body->object() : nullptr})
        for (size_t i = 0; object && object->alive() && object->activeInHierarchy() && i < object->components().size();
             ++i)
            safely([&] { tell(*object->components()[i]); });
}

} // namespace ys
