#pragma once

#include "engine/scene/component.h"

namespace ys {

class RigidBody;

/// A thing that is modelled in pieces, one child object each, and crumbles bit by bit. A piece gets a body, and a
/// convex collider if it has none, only as it comes loose; it shrinks away after a while.
class FractureBody : public Component {
public:
    void fields(Fields& f) override;

    /// Loosens pieces until `percent` of them all are loose. The same seed gives the same pieces; the top goes first.
    void collapse(int percent, int seed);
    /// The pieces that have come loose and still exist.
    std::vector<Handle<RigidBody>> loosePieces() const;

private:
    void onAwake() override;
    void loosen(SceneObject& piece);

    Vec3 _push{0, 1.5f, -2.5f}; // the velocity with which a piece leaves
    float _pieceLifetime = 2;   // seconds

    std::vector<Handle<SceneObject>> _standing;
    std::vector<Handle<RigidBody>> _loose;
};

/// Blows the loose pieces of a FractureBody away from its own position.
class FractureBomb : public Component {
public:
    void fields(Fields& f) override;

    void explode(float delay);

private:
    Handle<FractureBody> _body; // by default the one on or above this object
    float _strength = 9;        // units a second, at the centre
    float _radius = 6;
    float _upwards = 1;
};

} // namespace ys
