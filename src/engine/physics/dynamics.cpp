/*
 * Runs rigid bodies, hinges and solid colliders through a Bullet world, and carries poses,
 * velocities and contacts back to the scene. add() only files a component under its id; step()
 * then drops what has ended, takes over the game's changes, mirrors the colliders, advances
 * Bullet, moves the objects and compares the contacts with those of the last step. Colliders of a
 * simulated body become children of its compound shape, while the others become scenery. Contacts
 * that begin or end are queued until deliver() tells the components.
 */
#include "engine/physics/dynamics.h"

#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace ys {
namespace {

constexpr float ScenerySurfaceFriction = 1; // multiplied by the body's, as the bounciness is
constexpr float SleepSpeed = 0.15f;
constexpr float SleepAngularSpeed = 0.3f;
/// Units. Solids this close count as touching.
constexpr float ContactGap = 0.01f;

int depthOf(const SceneObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

btTransform poseOf(const SceneObject& object) {
    return toBullet(object.position(), object.rotation());
}

} // namespace

/// One object of the simulation and the colliders that it is made of.
struct Dynamics::Solid {
    struct Part {
        VolumeRef volume;
        // Keeps the shape alive while Bullet holds its raw address, and shows when the collider
        // has got a new one.
        std::shared_ptr<btCollisionShape> shape;
        Vec3 scale;
    };

    // The pointer must have been set as a Solid*, also for a Body. Map entries do not move, so it
    // stays valid until the entry is erased.
    static const Solid& of(const btCollisionObject* object) {
        return *static_cast<const Solid*>(object->getUserPointer());
    }

    // Scenery has one part. In a body, the index is also that of the child shape in the compound.
    std::vector<Part> parts;
    std::unique_ptr<btCollisionObject> object;
    std::uint32_t revision = 0;
};

struct Dynamics::Body : Solid {
    btRigidBody& rigid() const { return static_cast<btRigidBody&>(*object); }
    /// The object's pose when its centre of mass has this one.
    btTransform objectPose() const { return object->getWorldTransform() * toBullet(-centerOfMass, {}); }

    Handle<RigidBody> component;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Part> gathered;
    Vec3 centerOfMass; // from the object's origin, along its axes
    Vec3 position;     // of the object, as last seen
    Quat rotation;
};

struct Dynamics::Link {
    Handle<HingeJoint> hinge;
    std::array<std::uint64_t, 2> bodyIds{}; // 0 for an end that is held
    std::array<btTransform, 2> pins{};
    std::unique_ptr<btHingeConstraint> constraint;
};

/// Everything is kept by rising id, which makes the simulation repeatable.
struct Dynamics::World {
    struct Dispatcher : btCollisionDispatcher {
        Dispatcher(World& world) : btCollisionDispatcher(&world.configuration), world(world) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            return btCollisionDispatcher::needsCollision(a, b) && world.mayCollide(Solid::of(a), Solid::of(b));
        }
        World& world;
    };

    // Bullet then updates the bounds of active objects only. Scenery is kept asleep, so mirror()
    // has to update its bounds when it moves.
    explicit World(const ContactRules& rules) : rules(rules) { simulation.setForceUpdateAllAabbs(false); }
    ~World() {
        for (auto& [id, link] : links) untie(link);
    }

    bool mayCollide(const Solid& a, const Solid& b) const {
        // One pair of colliders that may meet is enough for the whole objects, unless a hinge
        // joins their bodies.
        for (const auto& first : a.parts)
            for (const auto& second : b.parts)
                if (first.volume.live() && second.volume.live() && rules.mayMeet(*first.volume, *second.volume))
                    return !hinged(first.volume->body, second.volume->body);
        return false;
    }

    bool hinged(const RigidBody* a, const RigidBody* b) const {
        // Relies on the pairs being sorted, each with the lower address first, as step() leaves
        // them. Scenery has no simulated body to be hinged by.
        return a && b && std::ranges::binary_search(hingedPairs, std::pair(std::min(a, b), std::max(a, b)));
    }

    void untie(Link& link) {
        if (!link.constraint) return;
        // Wakes both ends, as a sleeping body would otherwise stay hanging where the hinge held
        // it.
        link.constraint->getRigidBodyA().activate();
        link.constraint->getRigidBodyB().activate();
        simulation.removeConstraint(link.constraint.get());
        link.constraint = nullptr;
    }

    const ContactRules& rules;
    // These come first because the simulation touches them as it is destroyed.
    std::map<std::uint64_t, Body> bodies;
    std::map<std::uint64_t, Solid> scenery;
    std::map<std::uint64_t, Link> links;
    std::vector<std::pair<const RigidBody*, const RigidBody*>> hingedPairs;

    btDefaultCollisionConfiguration configuration{[] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }()};
    Dispatcher dispatcher{*this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const ContactRules& rules) : _rules(rules), _world(std::make_unique<World>(rules)) {}

Dynamics::~Dynamics() = default;

void Dynamics::add(RigidBody& component, std::uint64_t id) {
    // dropEnded() ends the entry once the component carries another id. The Bullet body itself is
    // made by takeChanges() in the next step.
    component._simulationId = id;
    _world->bodies[id].component = component;
}

void Dynamics::add(HingeJoint& hinge, std::uint64_t id) {
    hinge._connectionId = id;
    _world->links[id].hinge = hinge;
}

void Dynamics::step(const std::vector<VolumeRef>& volumes) {
    // Comes first, because the later stages use the components without checking them.
    dropEnded();
    for (auto& [id, body] : _world->bodies) takeChanges(body);
    for (auto& [id, link] : _world->links) tie(link);
    // With all bodies asleep, or none at all, there is nothing to simulate, and the known contacts
    // stand as they are.
    if (std::ranges::none_of(_world->bodies, [](const auto& entry) { return entry.second.object->isActive(); })) return;

    mirror(volumes);
    _world->hingedPairs.clear();
    for (auto& [id, link] : _world->links) {
        tie(link); // centres of mass may have moved
        const RigidBody *a = link.hinge->_body, *b = link.hinge->_connectedBody;
        _world->hingedPairs.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::ranges::sort(_world->hingedPairs);

    // With 0 substeps, Bullet takes one step of exactly this length instead of dividing the time
    // itself.
    _world->simulation.stepSimulation(Time::fixedDelta, 0);
    moveObjects();
    findContacts();
}

void Dynamics::dropEnded() {
    const auto simulated = [&](std::uint64_t id) {
        // at() needs the entry to exist, so the links are gone through before any body is erased.
        const RigidBody* component = _world->bodies.at(id).component;
        return component && component->_simulationId == id;
    };
    for (auto entry = _world->links.begin(); entry != _world->links.end();) {
        Link& link = entry->second;
        const HingeJoint* hinge = link.hinge;
        // A hinge without a connected body ends too, unless it is pinned to the world.
        const bool ended = !hinge || hinge->_connectionId != entry->first || !hinge->_body ||
                           (!hinge->_toWorld && !hinge->_connectedBody);
        if (ended ||
            (link.constraint && std::ranges::any_of(link.bodyIds, [&](auto id) { return id && !simulated(id); })))
            _world->untie(link);
        entry = ended ? _world->links.erase(entry) : std::next(entry);
    }
    std::erase_if(_world->bodies, [&](const auto& entry) {
        if (simulated(entry.first)) return false;
        if (entry.second.object) _world->simulation.removeRigidBody(&entry.second.rigid());
        return true;
    });
    // Colliders that now belong to a simulated body, or whose shape was replaced, leave the
    // scenery. mirror() makes new entries for those that still belong there.
    std::erase_if(_world->scenery, [&](const auto& entry) {
        const auto& part = entry.second.parts.front();
        const Volume& volume = *part.volume;
        const bool falls = volume.body && volume.body->_simulationId;
        if (part.volume.live() && !volume.stale && !volume.isTrigger && !falls && volume.shape == part.shape)
            return false;
        _world->simulation.removeCollisionObject(entry.second.object.get());
        return true;
    });
}

/// Passes on what the game did to the body since the last step.
void Dynamics::takeChanges(Body& body) {
    RigidBody& component = *body.component;
    const SceneObject& object = component.object();
    const bool isNew = !body.object;
    if (isNew) {
        body.compound = std::make_unique<btCompoundShape>(false);
        // The inertia is that of a unit cube, m * (1 + 1) / 12 = m / 6, and stands until fit()
        // works it out from the colliders.
        btRigidBody::btRigidBodyConstructionInfo info(component._mass, nullptr, body.compound.get(),
                                                      toBullet(Vec3(component._mass / 6)));
        info.m_startWorldTransform = poseOf(object);
        info.m_friction = component._friction;
        info.m_restitution = component._bounciness;
        info.m_linearDamping = component._drag;
        info.m_angularDamping = component._angularDrag;
        info.m_linearSleepingThreshold = SleepSpeed;
        info.m_angularSleepingThreshold = SleepAngularSpeed;
        body.object = std::make_unique<btRigidBody>(info);
        body.object->setUserPointer(static_cast<Solid*>(&body));
        body.rigid().setAngularFactor(component._freezeRotation ? 0 : 1);
        _world->simulation.addRigidBody(&body.rigid());
    }

    btRigidBody& rigid = body.rigid();
    // moveObjects() records the pose that it leaves, so a difference means that the object was
    // moved from elsewhere. Bullet is given the pose of the centre of mass rather than the
    // object's.
    if (isNew || object.position() != body.position || object.rotation() != body.rotation) {
        body.position = object.position();
        body.rotation = object.rotation();
        rigid.setCenterOfMassTransform(poseOf(object) * toBullet(body.centerOfMass, {}));
        rigid.activate();
    }
    // The exchange stands first so that a new body's flag is cleared too; otherwise the next step
    // would set its velocities once more.
    if (std::exchange(component._pushed, false) || isNew) {
        // Has to follow addRigidBody(), which gives the body the simulation's own gravity.
        rigid.setGravity(toBullet(component._useGravity ? _rules.gravity() : Vec3()));
        rigid.setLinearVelocity(toBullet(component._velocity));
        rigid.setAngularVelocity(toBullet(component._freezeRotation ? Vec3() : component._angularVelocity));
        rigid.activate();
    }
}

// Brings the constraint in line with the hinge: makes it, moves it or leaves it alone. Runs before
// mirror() and again after it, since fit() can move the centre of mass that the pins are measured
// from.
void Dynamics::tie(Link& link) {
    const HingeJoint& hinge = *link.hinge;
    const std::array<const RigidBody*, 2> ends{hinge._body, hinge._connectedBody};
    std::array<std::uint64_t, 2> ids{};
    std::array<btRigidBody*, 2> rigids{};
    std::array pins{toBullet(hinge._ownPin.position, hinge._ownPin.rotation),
                    toBullet(hinge._connectedPin.position, hinge._connectedPin.rotation)};
    for (int i = 0; i < 2; ++i) {
        // An end without a simulated body gets 0 and is held by Bullet's shared fixed body.
        ids[i] = ends[i] ? ends[i]->_simulationId : 0;
        const Body* body = ids[i] ? &_world->bodies.at(ids[i]) : nullptr;
        rigids[i] = body ? &body->rigid() : &btTypedConstraint::getFixedBody();
        // Bullet measures from the centre of mass: a pin at height 1 on a body whose centre is at
        // 0.25 goes to 0.75. On a body that is not simulated, the pin is turned into world space;
        // without a body it is taken as being there already.
        if (ends[i]) pins[i] = (body ? toBullet(-body->centerOfMass, {}) : poseOf(ends[i]->object())) * pins[i];
    }
    if (ids != link.bodyIds) _world->untie(link);
    link.bodyIds = ids;
    // Two held ends leave nothing to solve. Unchanged pins return early too, or every step would
    // wake the bodies.
    if ((!ids[0] && !ids[1]) || (link.constraint && pins == link.pins)) return;

    if (!link.constraint) {
        link.constraint = std::make_unique<btHingeConstraint>(*rigids[0], *rigids[1], pins[0], pins[1]);
        if (hinge._limits.x < hinge._limits.y)
            link.constraint->setLimit(glm::radians(hinge._limits.x), glm::radians(hinge._limits.y));
        link.constraint->setOverrideNumSolverIterations(20); // or a chain stretches
        _world->simulation.addConstraint(link.constraint.get());
    }
    link.pins = pins;
    link.constraint->setFrames(pins[0], pins[1]);
    for (btRigidBody* rigid : rigids) rigid->activate();
}

void Dynamics::mirror(const std::vector<VolumeRef>& volumes) {
    for (const VolumeRef& volume : volumes) {
        if (volume->collider->isTrigger()) continue;
        volume->refresh();
        if (volume->body && volume->body->_simulationId) {
            if (volume->shape->isConvex())
                _world->bodies.at(volume->body->_simulationId)
                    .gathered.push_back({volume, volume->shape, volume->scale});
            continue;
        }
        Solid& solid = _world->scenery[volume.id];
        if (solid.object && solid.revision == volume->revision) continue;
        solid.revision = volume->revision;
        const bool isNew = !solid.object;
        if (isNew) {
            solid.parts = {{volume, volume->shape, volume->scale}};
            solid.object = std::make_unique<btCollisionObject>();
            solid.object->setCollisionShape(volume->shape.get());
            solid.object->setUserPointer(&solid);
            solid.object->setFriction(ScenerySurfaceFriction);
            solid.object->setRestitution(1);
            solid.object->setActivationState(ISLAND_SLEEPING);
        }
        solid.object->setWorldTransform(toBullet(volume->center, volume->rotation));
        if (isNew)
            _world->simulation.addCollisionObject(solid.object.get());
        else
            _world->simulation.updateSingleAabb(solid.object.get());
    }
    for (auto& [id, body] : _world->bodies) {
        fit(body);
        body.gathered.clear();

        btRigidBody& rigid = body.rigid();
        // After fit(), since the inertia set there decides how much spin the impulse gives.
        rigid.applyTorqueImpulse(toBullet(std::exchange(body.component->_angularImpulse, {})));
        // A spin of 20 with a limit of 5 is multiplied by 0.25, which keeps its axis.
        const float spin = rigid.getAngularVelocity().length(), limit = body.component->_maxAngularSpeed;
        if (spin > limit) rigid.setAngularVelocity(rigid.getAngularVelocity() * (limit / spin));
    }
}

/// Gives the body the shape of its gathered colliders, if they differ from the ones it has.
void Dynamics::fit(Body& body) {
    const auto sameShape = [](const auto& a, const auto& b) {
        return a.volume.id == b.volume.id && a.shape == b.shape;
    };
    const auto sameScale = [](const auto& a, const auto& b) { return a.scale == b.scale; };
    // A new scale needs only new child poses and a new inertia; other shapes need the children
    // replaced as well.
    const bool sameShapes = std::ranges::equal(body.parts, body.gathered, sameShape);
    if (sameShapes && std::ranges::equal(body.parts, body.gathered, sameScale)) return;

    btRigidBody& rigid = body.rigid();
    btCompoundShape& compound = *body.compound;
    if (!sameShapes) {
        // The cached pairs hold contacts and algorithms made for the old children, whose indices
        // would no longer fit the parts.
        _world->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(),
                                                                          &_world->dispatcher);
        while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
        for (const auto& part : body.gathered) compound.addChildShape(btTransform::getIdentity(), part.shape.get());
    }
    // Only now may the old shapes go: until the children were removed above, the compound still
    // pointed at them.
    body.parts = body.gathered;
    if (body.parts.empty()) return;

    Vec3 center;
    // The plain average of the colliders' centres, whatever their sizes: with two at 1 and 3 along
    // an axis it is 2.
    for (const auto& part : body.parts) center += (part.volume->center - body.position) / float(body.parts.size());
    body.centerOfMass = glm::inverse(body.rotation) * center;
    const btTransform pose = toBullet(body.position + center, body.rotation);
    for (int i = 0; const auto& part : body.parts)
        compound.updateChildTransform(i++, pose.inverseTimes(toBullet(part.volume->center, part.volume->rotation)));

    btVector3 inertia;
    compound.calculateLocalInertia(body.component->_mass, inertia);
    inertia.setMax(toBullet(Vec3(body.component->_mass * 0.01f))); // slivers would spin wildly on their hinges
    rigid.setMassProps(body.component->_mass, inertia);
    // After the mass, because Bullet also works out the inertia along the world's axes here.
    rigid.setCenterOfMassTransform(pose);
    rigid.activate();
}

void Dynamics::moveObjects() {
    // Parents first, since they carry their children along.
    std::vector<std::pair<int, Body*>> awake;
    for (auto& [id, body] : _world->bodies) {
        body.component->_velocity = fromBullet(body.rigid().getLinearVelocity());
        body.component->_angularVelocity = fromBullet(body.rigid().getAngularVelocity());
        if (body.object->isActive()) awake.emplace_back(depthOf(body.component->object()), &body);
    }
    // Stable, so that bodies of equal depth keep their order of ids.
    std::ranges::stable_sort(awake, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, body] : awake) {
        const btTransform pose = body->objectPose();
        const Quat rotation = fromBullet(pose.getRotation());
        body->component->moveTo(fromBullet(pose.getOrigin()), &rotation);
        // Read back rather than copied from the pose: rounding on the way through a parent would
        // otherwise look like a move by the game in takeChanges().
        body->position = body->component->object().position();
        body->rotation = body->component->object().rotation();
    }
}

void Dynamics::findContacts() {
    Contacts contacts;
    for (int m = 0; m < _world->dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *_world->dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            const auto partOf = [](const btCollisionObject* object, int index) {
                const auto& parts = Solid::of(object).parts;
                // For a compound the index is the child's. For scenery it may be a triangle's or
                // -1, which becomes a huge size_t; with a single part, either ends at 0.
                return parts[size_t(index) < parts.size() ? index : 0].volume;
            };
            // Bullet also keeps points that are still apart: 0.02 is passed over, while 0.005 or
            // an overlap counts.
            if (point.getDistance() > ContactGap) continue;
            Contact contact{partOf(manifold.getBody0(), point.m_index0), partOf(manifold.getBody1(), point.m_index1),
                            fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)};
            // Bullet's normal points from its second object to the first. Turned along with the
            // swap, it points from the newer collider to the older.
            if (contact.older.id > contact.newer.id) {
                std::swap(contact.older, contact.newer);
                contact.normal = -contact.normal;
            }
            // The first point found for a pair stands for the whole contact, as emplace() ignores
            // later ones.
            contacts.emplace(std::pair(contact.older.id, contact.newer.id), contact);
            break;
        }
    }
    for (const auto& [key, contact] : contacts)
        if (!_contacts.contains(key)) _begun.push_back(contact);
    for (const auto& [key, contact] : _contacts)
        if (!contacts.contains(key)) _ended.push_back(contact);
    _contacts = std::move(contacts);
}

void Dynamics::deliver() {
    const auto tell = [](const Contact& contact, void (Component::*hook)(const Collision&)) {
        // An earlier hook may have ended either collider, so both are checked for each contact.
        if (!contact.older.live() || !contact.newer.live()) return;
        const Collision ofOlder{contact.newer->collider, contact.point, contact.normal};
        const Collision ofNewer{contact.older->collider, contact.point, -contact.normal};
        tellContact(ofNewer.collider, contact.older->body, [&](Component& component) { (component.*hook)(ofOlder); });
        tellContact(ofOlder.collider, contact.newer->body, [&](Component& component) { (component.*hook)(ofNewer); });
    };
    // The lists are emptied before the hooks run, so whatever a hook sets off goes into fresh
    // ones.
    for (const Contact& contact : std::exchange(_begun, {})) tell(contact, &Component::onCollisionEnter);
    for (const Contact& contact : std::exchange(_ended, {})) tell(contact, &Component::onCollisionExit);
}

} // namespace ys
