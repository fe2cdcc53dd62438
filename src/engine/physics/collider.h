#pragma once

#include "engine/scene/component.h"

#include <optional>

class btCollisionShape;

namespace ys {

class RigidBody;
struct Volume;

/// A shape that takes part in contacts and queries while it is enabled. A trigger reports overlaps; any other collider
/// is solid. It follows its object's pose, however that is changed.
class Collider : public Component {
public:
    Collider();
    void fields(Fields& f) override;

    bool isTrigger() const { return _isTrigger; }
    void setTrigger(bool isTrigger);
    /// The box along the world's axes that holds it now; also while it is switched off.
    Bounds bounds() const;
    /// The enabled body on its object or on the nearest one above.
    Handle<RigidBody> attachedBody() const;
    int layer() const { return object().layer(); }

protected:
    struct Geometry {
        std::shared_ptr<btCollisionShape> shape;
        Vec3 center; ///< Of the shape, in the object's space.
    };

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
    void shapeChanged();

private:
    friend struct Volume;
    friend class ContactRules;
    friend class RigidBody;
    virtual Geometry makeGeometry() const = 0;
    /// The scale that the shape can take under the object's; round shapes stay round.
    virtual Vec3 shapeScale(Vec3 worldScale) const { return worldScale; }

    bool _isTrigger = false;
    std::shared_ptr<Volume> _volume;
};

/// Without a size it fits the mesh of its object, or else is a unit cube.
class BoxCollider : public Collider {
public:
    void fields(Fields& f) override;

    Vec3 center() const { return box().center(); }
    Vec3 size() const { return box().size(); }
    void setSize(Vec3 size) { setBox(center(), size); }
    void setBox(Vec3 center, Vec3 size);

private:
    Bounds box() const;
    Geometry makeGeometry() const override;

    Vec3 _center;
    std::optional<Vec3> _size;
};

class SphereCollider : public Collider {
public:
    void fields(Fields& f) override;

    Vec3 center() const { return _center; }
    float radius() const { return _radius; }

private:
    Geometry makeGeometry() const override;
    Vec3 shapeScale(Vec3 worldScale) const override;

    Vec3 _center;
    float _radius = 0.5f;
};

/// Its height includes the round ends.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    void fields(Fields& f) override;

private:
    Geometry makeGeometry() const override;
    Vec3 shapeScale(Vec3 worldScale) const override;

    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Direction::Y;
};

/// The mesh of its object, or triangles given in code. A convex one is their hull. Any other is a bare surface, meets
/// only convex shapes and cannot be part of a falling body.
class MeshCollider : public Collider {
public:
    void fields(Fields& f) override;

    bool convex() const { return _convex; }
    void setConvex(bool convex);
    /// Three corners for each triangle, in the object's space.
    void setTriangles(std::vector<Vec3> corners);

private:
    Geometry makeGeometry() const override;

    bool _convex = true;
    std::vector<Vec3> _corners;
};

/// A meeting of two solid colliders, as one of them sees it.
struct Collision {
    Handle<Collider> collider; ///< The other one.
    Vec3 point;
    Vec3 normal; ///< Away from the other one.
};

} // namespace ys
