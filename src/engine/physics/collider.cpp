/*
 * Turns the settings of box, sphere, capsule and mesh colliders into collision shapes, and keeps
 * for each collider a shared volume that the physics world works with. Enabling hands the volume
 * to the world and disabling takes it out. The setters build nothing: they mark the volume stale,
 * and those that alter the geometry also drop its shape, for which makeGeometry() gives a new one.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/mesh_renderer.h"

namespace ys {

REGISTER(BoxCollider);
REGISTER(SphereCollider);
REGISTER(CapsuleCollider);
REGISTER(MeshCollider);

namespace {

/// The triangles that the object draws, three corners each.
std::vector<Vec3> drawnCorners(const SceneObject& object) {
    std::vector<Vec3> corners;
    if (const auto renderer = object.getComponent<MeshRenderer>(); renderer && renderer->mesh())
        for (const auto index : renderer->mesh()->indices)
            corners.push_back(renderer->mesh()->vertices[index].position);
    return corners;
}

Bounds boundsOf(const std::vector<Vec3>& points) {
    // Without points there is nothing to enclose, so a unit cube around the origin stands in.
    if (points.empty()) return {Vec3(-0.5f), Vec3(0.5f)};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

} // namespace

Collider::Collider() : _volume(std::make_shared<Volume>()) {
    _volume->collider = this;
}

void Collider::fields(Fields& f) {
    f("isTrigger", _isTrigger);
}

void Collider::setTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    _volume->stale = true;
}

Bounds Collider::bounds() const {
    // Set here too, since a collider that was never enabled has not passed through onEnable().
    _volume->object = &object();
    _volume->refresh();
    return _volume->bounds;
}

Handle<RigidBody> Collider::attachedBody() const {
    // A body that is switched off does not end the search; one further up can still hold the
    // collider.
    for (SceneObject* holder = &object(); holder; holder = holder->parent())
        if (const auto body = holder->getComponent<RigidBody>(); body && body->activeAndEnabled()) return body;
    return nullptr;
}

void Collider::onEnable() {
    _volume->object = &object();
    systemOf<PhysicsWorld>().add(_volume);
}

void Collider::onDisable() {
    systemOf<PhysicsWorld>().remove(*_volume);
}

void Collider::onParentChanged() {
    _volume->stale = true;
}

void Collider::shapeChanged() {
    _volume->shape = nullptr;
    _volume->stale = true;
}

void BoxCollider::fields(Fields& f) {
    Collider::fields(f);
    f("center", _center)("size", _size);
}

void BoxCollider::setBox(Vec3 center, Vec3 size) {
    // From setSize(), the centre is that of box(), which includes the mesh's own. A mesh from 0 to
    // 2 without an offset gives 1, so a size of 4 then spans -1 to 3.
    _center = center;
    _size = size;
    shapeChanged();
}

Bounds BoxCollider::box() const {
    const Bounds box = _size ? Bounds{*_size * -0.5f, *_size * 0.5f} : boundsOf(drawnCorners(object()));
    return {box.min + _center, box.max + _center};
}

Collider::Geometry BoxCollider::makeGeometry() const {
    const Bounds local = box();
    return {makeBoxShape(local.extents()), local.center()};
}

void SphereCollider::fields(Fields& f) {
    Collider::fields(f);
    f("center", _center)("radius", _radius);
}

Collider::Geometry SphereCollider::makeGeometry() const {
    return {makeSphereShape(_radius), _center};
}

Vec3 SphereCollider::shapeScale(Vec3 worldScale) const {
    // The largest axis wins: a scale of (1, 2, 3) becomes 3 on all axes.
    return Vec3(std::max({worldScale.x, worldScale.y, worldScale.z}));
}

void CapsuleCollider::fields(Fields& f) {
    Collider::fields(f);
    f("center", _center)("radius", _radius)("height", _height)("direction", _direction);
}

Collider::Geometry CapsuleCollider::makeGeometry() const {
    return {makeCapsuleShape(_radius, _height, int(_direction)), _center};
}

Vec3 CapsuleCollider::shapeScale(Vec3 worldScale) const {
    const int along = int(_direction);
    // The two axes across the capsule share the larger scale. Along Y, (2, 3, 1) becomes (2, 3,
    // 2).
    Vec3 scale(std::max(worldScale[(along + 1) % 3], worldScale[(along + 2) % 3]));
    scale[along] = worldScale[along];
    return scale;
}

void MeshCollider::fields(Fields& f) {
    Collider::fields(f);
    f("convex", _convex)("corners", _corners);
}

void MeshCollider::setConvex(bool convex) {
    _convex = convex;
    shapeChanged();
}

void MeshCollider::setTriangles(std::vector<Vec3> corners) {
    _corners = std::move(corners);
    shapeChanged();
}

Collider::Geometry MeshCollider::makeGeometry() const {
    std::vector<Vec3> corners = _corners.empty() ? drawnCorners(object()) : _corners;
    const Bounds local = boundsOf(corners);
    // Fewer than three corners make no triangle, so a box takes their place.
    if (corners.size() < 3) return {makeBoxShape(local.extents()), local.center()};
    // The shape is built around its own middle, and the returned centre puts it back in place.
    for (Vec3& corner : corners) corner -= local.center();
    return {_convex ? makeHullShape(corners) : makeSurfaceShape(corners), local.center()};
}

} // namespace ys
