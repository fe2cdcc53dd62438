/*
 * Breaks an object up child by child and blows the freed pieces about. Waking lists the children
 * as standing; a collapse picks some by height and seed, turns each into a moving body and starts
 * the tween that ends in its destruction. An explosion asks for the loose pieces only when its
 * delay is over, so those freed in the meantime are struck too.
 */
#include "engine/physics/fracture.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer.h"
#include "engine/tween/transform_tweens.h"

#include <algorithm>

namespace ys {

REGISTER(FractureBody);
REGISTER(FractureBomb);

namespace {

constexpr float ShrinkSeconds = 0.4f;
/// Units by which the seed may move a piece up or down in the order of falling.
constexpr float OrderScatter = 1;

} // namespace

void FractureBody::fields(Fields& f) {
    f("push", _push)("pieceLifetime", _pieceLifetime);
}

void FractureBody::onAwake() {
    _standing = object().children();
    std::erase_if(_standing, [](const auto& child) { return child->template getComponent<FractureBomb>(); });
}

void FractureBody::collapse(int percent, int seed) {
    RandomGenerator random(seed);
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < _standing.size(); ++i) {
        // Drawn even for a piece that is gone, so a seed gives each index the same scatter however
        // much has fallen.
        const float scatter = random.range(-OrderScatter, OrderScatter);
        if (_standing[i]) order.emplace_back(-_standing[i]->localPosition().y + scatter, i);
    }
    std::ranges::sort(order);

    // Counts the pieces already gone, as _loose does, so the percentage is a running total: of 10
    // pieces, 30 frees 3 and a later 50 only 2 more.
    const size_t wanted = size_t(roundToInt(float(_standing.size()) * float(clamp(percent, 0, 100)) / 100));
    for (size_t i = 0; i < order.size() && _loose.size() < wanted; ++i)
        loosen(*std::exchange(_standing[order[i].second], nullptr));
}

void FractureBody::loosen(SceneObject& piece) {
    piece.setLayerRecursively(layerNamed("Debris"));
    if (!piece.getComponentInChildren<Collider>()) piece.addComponent<MeshCollider>();
    const auto body = piece.getOrAddComponent<RigidBody>();
    body->setKinematic(false);
    body->addForce(_push, ForceMode::VelocityChange);
    // With the default push this is (-2.5, 0, 0), which tips the top over in the direction of the
    // push.
    body->addTorque(glm::cross(Axis::up, _push), ForceMode::VelocityChange);
    _loose.push_back(body);
    tweenScale(piece, 0.0f, ShrinkSeconds).delay(_pieceLifetime).ease(Ease::InBack).onComplete([&piece] {
        piece.destroy();
    });
}

std::vector<Handle<RigidBody>> FractureBody::loosePieces() const {
    std::vector<Handle<RigidBody>> pieces;
    std::ranges::copy_if(_loose, std::back_inserter(pieces), [](const auto& piece) { return bool(piece); });
    return pieces;
}

void FractureBomb::fields(Fields& f) {
    f("body", _body)("strength", _strength)("radius", _radius)("upwards", _upwards);
}

void FractureBomb::explode(float delay) {
    delayedCall(this, delay, [this] {
        const auto body = _body ? _body : getComponentInParent<FractureBody>();
        if (!body) return;
        for (const auto& piece : body->loosePieces())
            piece->addExplosionForce(_strength, object().position(), _radius, _upwards, ForceMode::VelocityChange);
    }).scaled();
}

} // namespace ys
