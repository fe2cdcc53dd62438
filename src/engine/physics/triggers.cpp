/*
 * Finds the pairs of volumes, at least one of them a trigger, that met in a step, and calls the
 * enter, stay and exit hooks for them. detect comes first: it refreshes the volumes, puts the
 * changed ones into two bounding trees as boxes swept along their travel, and searches those trees
 * for partners. A pair stays in _touching until a test no longer finds it overlapping, when it
 * moves to _left. deliver then runs the hooks and empties the lists of entries and exits.
 */
#include "engine/physics/triggers.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <algorithm>

namespace ys {
namespace {

/// A collider that the game sets down farther away than this within one step has jumped, and meets nothing between.
constexpr float LongestStride = 1.5f;
/// A mover's box in the tree has room for this many more steps, so that the tree seldom changes.
constexpr float StepsAhead = 4;

// Steps back from the box at the end of the step, so the travel must have been set by track first.
Bounds startBounds(const Volume& volume) {
    return {volume.bounds.min - volume.track.travel, volume.bounds.max - volume.track.travel};
}

btDbvtVolume sweptBox(const Volume& volume) {
    const Bounds start = startBounds(volume);
    return btDbvtVolume::FromMM(toBullet(glm::min(start.min, volume.bounds.min)),
                                toBullet(glm::max(start.max, volume.bounds.max)));
}

PlacedShape placed(const Volume& volume, Vec3 offset = {}) {
    return {volume.shape.get(), volume.center + offset, volume.rotation};
}

bool overlapNow(const Volume& a, const Volume& b) {
    return boundsOverlap(a.bounds, b.bounds) &&
           ((a.isAlignedBox && b.isAlignedBox) || shapesOverlap(placed(a), placed(b)));
}

/// When in the step the two first touched.
std::optional<float> meetingTime(const Volume& a, const Volume& b) {
    // Holds b at its end pose and lets a cover the difference. If a went 3 along x and b went 1, a
    // moves 2 towards a resting b, ending where it is now.
    const Vec3 travel = a.track.travel - b.track.travel;
    const auto boundsMeet = castBounds({a.bounds.min - travel, a.bounds.max - travel}, travel, b.bounds);
    if (!boundsMeet || (a.isAlignedBox && b.isAlignedBox)) return boundsMeet;
    // The cast needs a convex mover, so the roles are swapped when b alone is convex. If neither
    // is, no meeting is found.
    if (!isConvex(*a.shape)) return isConvex(*b.shape) ? meetingTime(b, a) : std::nullopt;

    if (travel != Vec3()) {
        // The cast can't be relied on from an overlapping start, so that case is settled first,
        // and only if the boxes touch there.
        if (*boundsMeet == 0 && shapesOverlap(placed(a, -travel), placed(b))) return 0.0f;
        if (const auto hit = castShape(placed(a, -travel), travel, placed(b))) return hit->fraction;
    }
    // Without relative travel, or when the cast misses, the end poses decide. This catches a
    // volume that turned or grew in place.
    return overlapNow(a, b) ? boundsMeet : std::nullopt;
}

/// Tells both sides, even if the first switches a collider off.
void tell(const VolumeRef& a, const VolumeRef& b, void (Component::*hook)(Collider&)) {
    if (!a.live() || !b.live()) return;
    const Handle<Collider> first = a->collider, second = b->collider;
    const Handle<Component> secondBody = b->body;
    tellContact(first, a->body, [&](Component& component) {
        if (second) (component.*hook)(*second);
    });
    tellContact(second, secondBody, [&](Component& component) {
        if (first) (component.*hook)(*first);
    });
}

} // namespace

/// Colliders without a body never meet one another, so they have a tree of their own.
struct Triggers::Trees {
    btDbvt& of(bool hasBody) { return hasBody ? withBody : withoutBody; }

    btDbvt withBody, withoutBody;
    btNodeStack stack;
};

Triggers::Triggers(const ContactRules& rules) : _rules(rules), _trees(std::make_unique<Trees>()) {}

Triggers::~Triggers() = default;

void Triggers::forget(Volume& volume) {
    if (volume.track.leaf) _trees->of(volume.track.hasBody).remove(volume.track.leaf);
    volume.track = {};
}

// Takes the travel from the body's glide if it moved in this step, otherwise from the centre
// remembered at the last call. A change of 1.2 counts as travel; one of 2 is beyond LongestStride
// and counts as none, as does the first sight of a volume.
void Triggers::track(Volume& volume) {
    auto& track = volume.track;
    const RigidBody* body = volume.body;
    Vec3 travel;
    if (body && body->movedInStep(_step))
        travel = body->_glide.travel;
    else if (track.leaf && glm::distance(volume.center, track.center) <= LongestStride)
        travel = volume.center - track.center;

    // A volume that gained or lost its body must change trees. The travel is worked out before
    // this, because forget clears the remembered centre.
    if (track.hasBody != bool(body)) forget(volume);
    track = {track.leaf, bool(body), volume.center, travel, _step};
    btDbvtVolume box = sweptBox(volume);
    btDbvt& tree = _trees->of(track.hasBody);
    if (track.leaf)
        tree.update(track.leaf, box, toBullet(travel * StepsAhead));
    else
        track.leaf = tree.insert(box, &volume);
    // What has moved is looked at once more, when it may have come to rest beyond something that it passed through.
    volume.changed = travel != Vec3();
}

void Triggers::detect(const std::vector<VolumeRef>& volumes, long long step) {
    _step = step;
    _movers.clear();
    for (const VolumeRef& volume : volumes) {
        volume->refresh();
        if (!volume->changed) continue;
        track(*volume);
        _movers.push_back(&*volume);
    }
    // With 400 volumes this takes more than 300 movers; the rebuilt tree is quicker to search than
    // one filled leaf by leaf.
    if (_movers.size() > volumes.size() / 2 + 100) _trees->withoutBody.optimizeTopDown(16); // a level has arrived

    struct Tester : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override { triggers->test(*mover, *static_cast<Volume*>(leaf->data)); }
        Triggers* triggers = nullptr;
        Volume* mover = nullptr;
    } tester;
    tester.triggers = this;
    for (Volume* mover : _movers) {
        tester.mover = mover;
        const btDbvtVolume box = sweptBox(*mover);
        const auto search = [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, box, _trees->stack, tester); };
        search(_trees->withBody);
        if (mover->track.hasBody) search(_trees->withoutBody);
    }

    // A pair with a side that was switched off goes without an exit. If neither side moved, the
    // pair was not tested and stays; if it was tested but not seen overlapping, it has left.
    std::erase_if(_touching, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (!pair.older.live() || !pair.newer.live()) return true;
        const bool tested = pair.older->track.movedInStep == step || pair.newer->track.movedInStep == step;
        if (!tested || pair.seenInStep == step) return false;
        _left.push_back(pair);
        return true;
    });
    std::ranges::sort(_entered, {},
                      [](const Pair& pair) { return std::tuple(pair.time, pair.older.id, pair.newer.id); });
}

void Triggers::test(Volume& a, Volume& b) {
    if (!_rules.layersMeet(a.layer, b.layer) || !(a.isTrigger || b.isTrigger)) return;
    // Of ids 3 and 7, the search from 3 does the test. Equal ids mean that a mover has found its
    // own leaf.
    if (b.track.movedInStep == _step && b.id <= a.id) return; // two movers find each other twice
    if (!_rules.mayMeet(a, b)) return;

    Volume& older = a.id < b.id ? a : b;
    Volume& newer = a.id < b.id ? b : a;
    const std::pair key(older.id, newer.id);
    // A known pair needs to overlap at the end of the step, a new one anywhere on the way. So a
    // shot that flew right through enters now and leaves in the next step.
    if (const auto known = _touching.find(key); known != _touching.end()) {
        if (overlapNow(a, b)) known->second.seenInStep = _step;
    } else if (const auto time = meetingTime(newer, older)) {
        const Pair pair{{older.shared_from_this(), older.id}, {newer.shared_from_this(), newer.id}, *time, _step};
        _touching.emplace(key, pair);
        _entered.push_back(pair);
    }
}

/// A fast shot has flown on by the end of the step: while it is told of, it stands where it struck.
void Triggers::tellEntry(const Pair& pair) {
    if (!pair.older.live() || !pair.newer.live()) return;
    std::array<Handle<RigidBody>, 2> bodies{pair.older->body, pair.newer->body};
    std::array<RigidBody::LocalPose, 2> struck;
    for (int i = 0; i < 2; ++i) {
        RigidBody* body = bodies[i];
        if (body && body->isKinematic() && body->movedInStep(_step)) {
            // The body already stands at the end of its way, so this goes back: a travel of 2 and
            // a time of 0.25 move it by -1.5.
            body->object().translate(body->_glide.travel * (pair.time - 1));
            struck[i] = body->localPose();
        } else {
            bodies[i] = nullptr;
        }
    }
    tell(pair.older, pair.newer, &Component::onTriggerEnter);
    // Goes back to the end of the glide only if the hooks left the pose alone; a body that they
    // moved keeps its new place.
    for (int i = 0; i < 2; ++i)
        if (RigidBody* body = bodies[i]; body && body->_glide.step == _step && body->localPose() == struck[i])
            body->setLocalPose(body->_glide.to);
}

void Triggers::deliver() {
    for (const Pair& pair : _entered) tellEntry(pair);
    for (const auto& [key, pair] : _touching) tell(pair.older, pair.newer, &Component::onTriggerStay);
    for (const Pair& pair : _left) tell(pair.older, pair.newer, &Component::onTriggerExit);
    _entered.clear();
    _left.clear();
}

} // namespace ys
