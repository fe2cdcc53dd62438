/*
 * Builds small scenes in code, advances them in fixed steps and checks contacts, queries, rigid
 * bodies, joints and fracture. Witness components append the contacts they are told of to one
 * shared string, so a test compares both who met and in which order. Objects made by the helpers
 * belong to the scene; the references serve until the object is destroyed. Moving by movePosition
 * sweeps through what lies between, while setPosition jumps.
 */
#include "engine/core/time.h"
#include "engine/physics/fracture.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_fixture.h"

#include <cmath>

namespace ys {
namespace {

/// Writes its contacts down as "Own+Other " and "Own-Other ".
struct Witness : Component {
    void onTriggerEnter(Collider& other) override {
        note("+", other);
        otherPosition = other.object().position();
        // Switching the collider off inside the callback must work at once, or the shot would go
        // on to meet the wall behind.
        if (stopsShots) other.setEnabled(false);
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("-", other); }
    void onCollisionEnter(const Collision& collision) override { note("*", *collision.collider); }
    // The log pointer starts null, so it must be set before the first contact; watch() does this.
    void note(const char* sign, Collider& other) { *log += object().name() + sign + other.object().name() + " "; }

    std::string* log = nullptr;
    bool stopsShots = false;
    int stays = 0;
    Vec3 otherPosition;
};

// Moves its body in the fixed step, at 60 units a second; the body handle must be set before the
// first step.
struct Flight : Component {
    void onFixedUpdate() override { body->movePosition(body->position() + Axis::forward * speed * Time::delta()); }

    Handle<RigidBody> body;
    float speed = 60;
};

class PhysicsTest : public EngineTest {
protected:
    void steps(int count) {
        // The extra microsecond keeps rounding from leaving a frame just short of a fixed step,
        // and is too small to add up to another one in these tests.
        for (int i = 0; i < count; ++i) Engine::current().frame(Time::fixedDelta + 1e-6f);
    }
    SceneObject& box(const char* name, Vec3 position, Vec3 size = Vec3(1), bool isTrigger = true) {
        SceneObject& object = *SceneObject::create(name);
        object.setPosition(position);
        const auto collider = object.addComponent<BoxCollider>();
        collider->setSize(size);
        collider->setTrigger(isTrigger);
        return object;
    }
    RigidBody& body(SceneObject& object, bool isKinematic = true) {
        const auto body = object.addComponent<RigidBody>();
        body->setKinematic(isKinematic);
        return *body;
    }
    Witness& watch(SceneObject& object) {
        const auto witness = object.addComponent<Witness>();
        witness->log = &heard;
        return *witness;
    }
    SceneObject& shot(Vec3 position) {
        SceneObject& object = box("Shot", position, Vec3(0.1f));
        object.setLayer(layerNamed("Bullet"));
        object.addComponent<Flight>()->body = body(object);
        return object;
    }
    SceneObject& ground() { return box("Ground", {0, -0.5f, 0}, {50, 1, 50}, false); }

    std::string heard;
};

TEST_F(PhysicsTest, TriggersTellBothSidesAndTheBodysObject) {
    Witness& door = watch(box("Door", {0, 0, 2}));
    // The sign overlaps the door but neither has a body, so they stay silent. It also lies clear
    // of the gun's path.
    watch(box("Sign", {0, 0, 2.2f}, {0.1f, 0.1f, 0.1f})).object().translate({0.4f, 0.4f, 0});
    SceneObject& runner = *SceneObject::create("Runner");
    body(runner);
    watch(runner);
    // The collider sits on the child and the body on the parent: the door is told of the gun,
    // while the runner, as the body's object, is told of the door.
    box("Gun", {}, Vec3(0.5f)).setParent(&runner);
    steps(2);
    EXPECT_EQ(heard, "") << "colliders without a body do not meet";

    runner.setPosition({0, 0, 2});
    steps(3);
    EXPECT_EQ(heard, "Door+Gun Runner+Door ");
    // The step of entry counts as a stay too, so three steps give three.
    EXPECT_EQ(door.stays, 3);
    runner.setPosition({0, 0, 3});
    steps(1);
    EXPECT_EQ(heard, "Door+Gun Runner+Door Door-Gun Runner-Door ");
}

TEST_F(PhysicsTest, AFastShotStopsAtTheNearestThinThing) {
    // The changing distance puts the walls at different points within a step's travel, and the
    // turn covers boxes that are not aligned with the axes.
    for (const float turn : {0.0f, 20.0f})
        for (float z = 0.2f; z < 4; z += 0.37f) {
            heard.clear();
            // The far wall is made first, so meeting walls in the order of creation would give the
            // wrong one.
            SceneObject& far = box("Far", {0, 0, z + 0.15f}, {2, 2, 0.01f});
            SceneObject& near = box("Near", {0, 0, z}, {2, 2, 0.01f});
            for (SceneObject* wall : {&far, &near}) {
                wall->setEulerAngles({0, turn, 0});
                watch(*wall).stopsShots = true;
            }
            SceneObject& bullet = shot({});
            steps(6);
            EXPECT_EQ(heard, "Near+Shot ") << z << " turned by " << turn;
            // The shot must stand at the contact when the callback runs, not at the end of its
            // step: half its size, 0.05, plus half the wall, 0.005, puts its centre about 0.055
            // before the wall.
            EXPECT_NEAR(near.getComponent<Witness>()->otherPosition.z, z - 0.06f, 0.03f);
            for (SceneObject* object : {&far, &near, &bullet}) object->destroyImmediately();
        }
}

TEST_F(PhysicsTest, PassingThroughEntersAndLeavesButAJumpMeetsNothing) {
    watch(box("Wall", {0, 0, 0.6f}, {2, 2, 0.01f}));
    SceneObject& bullet = shot({});
    steps(1);
    // The body now stands still, so the entry can only come from the sweep of the first step, and
    // the exit follows without further movement.
    bullet.getComponent<Flight>()->setEnabled(false);
    steps(2);
    EXPECT_EQ(heard, "Wall+Shot Wall-Shot ");
    bullet.setPosition({0, 0, -9});
    steps(2);
    EXPECT_EQ(heard, "Wall+Shot Wall-Shot ");
}

TEST_F(PhysicsTest, ShapesLayersAndIgnoredPairsDecideWhoMeets) {
    SceneObject& ball = *SceneObject::create("Ball");
    ball.setLayer(layerNamed("Bullet"));
    ball.addComponent<SphereCollider>()->setTrigger(true);
    body(ball);
    watch(ball);
    // The box's nearest corner is at 0.4 on each axis, about 0.69 from the ball's centre: out of
    // reach at scale 1, within reach at 1.5. Comparing bounding boxes alone would report it too
    // early.
    box("Corner", Vec3(0.9f));
    box("Road", {}).setLayer(layerNamed("Ground"));
    Physics::ignoreCollision(*ball.getComponent<Collider>(), *box("Excused", {}).getComponent<Collider>());
    steps(2);
    EXPECT_EQ(heard, "");
    ball.setLocalScale(1.5f);
    steps(1);
    EXPECT_EQ(heard, "Ball+Corner ");

    ball.setActive(false);
    // Going inactive forgets the contact without an exit, so the same corner is entered anew.
    ball.setActive(true);
    steps(1);
    EXPECT_EQ(heard, "Ball+Corner Ball+Corner ");
}

TEST_F(PhysicsTest, QueriesSeePresentPosesInStableOrder) {
    SceneObject& first = box("First", {9, 9, 9});
    SceneObject& second = box("Second", {0, 2, 0});
    ground().setLayer(layerNamed("Ground"));
    // No step runs between this move and the queries, so they must take the new pose by
    // themselves.
    first.setPosition({1, 2, 0});
    const auto found = Physics::overlapSphere({0, 2, 0}, 0.6f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->object(), &first);
    EXPECT_EQ(Physics::overlapBox({-1.1f, 2, 0}, Vec3(0.5f)).size(), 0u);
    // Sizes are half extents: unturned, the box ends at -0.6, short of the second box at -0.5;
    // turned by 45 degrees it reaches about 0.71 from its centre and touches.
    EXPECT_EQ(Physics::overlapBox({-1.1f, 2, 0}, Vec3(0.5f), euler(0, 45, 0)).size(), 1u);

    EXPECT_EQ(&Physics::raycast({{0, 9, 0}, -Axis::up})->collider->object(), &second);
    // The top of the second box is at 2.5, which is 6.5 below the start and so beyond 6.
    EXPECT_FALSE(Physics::raycast({{0, 9, 0}, -Axis::up}, 6));
    for (const Quat& turn : {Quat(), euler(0, 30, 0)}) {
        const auto hit =
            Physics::boxCast({0, 9, 0}, Vec3(1), -Axis::up, turn, Physics::unlimited, LayerMask::of({"Ground"}));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 0, 0.01f);
        EXPECT_NEAR(hit->distance, 8, 0.01f);
        EXPECT_NEAR(hit->normal.y, 1, 0.01f);
    }
}

TEST_F(PhysicsTest, MeshSurfacesTakeCastsAndOverlaps) {
    const auto ramp = SceneObject::create("Ramp")->addComponent<MeshCollider>();
    ramp->setConvex(false);
    ramp->setTriangles({{-10, 0, 0}, {10, 0, 0}, {0, 5, 10}});
    EXPECT_NEAR(Physics::raycast({{0, 9, 4}, -Axis::up})->point.y, 2, 0.01f);
    // The ramp rises by half of z. The box reaches from z 3 to 5, so its edge at 5 lands first, at
    // 2.5.
    EXPECT_NEAR(Physics::boxCast({0, 9, 4}, Vec3(1), -Axis::up)->point.y, 2.5f, 0.02f);
    EXPECT_EQ(Physics::overlapSphere({0, 2.3f, 4}, 0.5f).size(), 1u);
    EXPECT_EQ(Physics::overlapSphere({0, 3, 4}, 0.5f).size(), 0u);
}

TEST_F(PhysicsTest, DebrisIsBlownAwayLandsAndShrinks) {
    ground();
    SceneObject& brick = box("Brick", {1, 2, 0}, Vec3(1), false);
    RigidBody& piece = body(brick);
    watch(brick);
    piece.addForce({0, 50, 0}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_EQ(brick.position(), Vec3(1, 2, 0));

    piece.setKinematic(false);
    piece.addExplosionForce(4, {0, 2, 0}, 2, 0, ForceMode::VelocityChange);
    // Strength falls off with the distance to the brick's nearest surface, not its centre: 0.5 of
    // a radius of 2 leaves 4 * 0.75 = 3.
    EXPECT_NEAR(piece.velocity().x, 3, 1e-4f);
    steps(200);
    EXPECT_TRUE(heard.starts_with("Brick*Ground "));
    EXPECT_GT(brick.position().x, 2.5f);
    EXPECT_NEAR(brick.position().y, 0.5f, 0.02f);

    piece.addForce(Axis::up, ForceMode::Impulse);
    brick.setLocalScale(0.2f);
    steps(100);
    // The resting height is half of the new size of 0.2, so the collider must follow the scale.
    EXPECT_NEAR(brick.position().y, 0.1f, 0.02f);
}

TEST_F(PhysicsTest, SteppedMotionIsDrawnEvenly) {
    SceneObject& bullet = shot({});
    for (int i = 0; i < 3; ++i) Engine::current().frame(1 / 60.0f);
    for (int i = 0; i < 20; ++i) {
        const float before = bullet.position().z;
        Engine::current().frame(1 / 60.0f);
        // Frames need not line up with fixed steps, so the drawn position must be blended between
        // them: 60 units a second over 1/60 s is 1 a frame.
        ASSERT_NEAR(bullet.position().z - before, 1, 0.001f);
    }
}

TEST_F(PhysicsTest, AChainHangsBetweenItsEndsUntilAJointIsDestroyed) {
    std::vector<RigidBody*> links;
    for (int i = 0; i < 6; ++i) {
        SceneObject& link = box("Link", {0, 5 - 0.5f * float(i), 0}, {0.2f, 0.6f, 0.2f}, false);
        links.push_back(&body(link, i == 0 || i == 5));
        if (i > 0) link.addComponent<HingeJoint>()->setConnectedBody(links[i - 1]);
    }
    // The ends come to about 2.24 apart, less than the 2.5 of the chain, which leaves it slack to
    // hang.
    links[5]->object().translate({0, 0.5f, 1});
    steps(150);
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(glm::distance(links[i]->position(), links[i - 1]->position()), 0.5f, 0.06f);

    links[2]->getComponent<HingeJoint>()->destroyComponent();
    steps(400);
    // Link 1 still hangs 0.5 below the fixed end at 5; links 2 to 4 now depend on the other end
    // and fall when it goes.
    EXPECT_NEAR(links[1]->position().y, 4.5f, 0.05f);
    links[5]->object().destroy();
    steps(100);
    EXPECT_LT(links[2]->position().y, -5);
}

TEST_F(PhysicsTest, AFracturedBodyLosesTheSamePiecesForTheSameSeed) {
    const auto crumble = [&](std::initializer_list<int> percents) {
        const auto wall = SceneObject::create("Wall");
        for (int i = 0; i < 10; ++i)
            SceneObject::create(std::to_string(i), wall)->setLocalPosition({float(i) * 2, 0, 0});
        const auto fracture = wall->addComponent<FractureBody>();
        for (const int percent : percents) fracture->collapse(percent, 69);
        std::string loose;
        // Names are gathered before the steps, because loose pieces vanish later.
        for (const auto& piece : fracture->loosePieces()) loose += piece->object().name();
        steps(150);
        EXPECT_EQ(wall->childCount(), 4);
        return loose;
    };
    // The percentage is a total, not an addition: 20 then 60 loses six pieces, and the later 40
    // brings none back.
    EXPECT_EQ(crumble({60}), crumble({20, 60, 40}));
}

TEST_F(PhysicsTest, AWallOfMeshesBurstsOntoTheGroundAndVanishes) {
    ground();
    const auto wall = spawn(R"({"children": [{"position": [0, 1, 1], "FractureBomb": {}}]})");
    for (int i = 0; i < 40; ++i)
        spawn(R"({"MeshRenderer": {"model": {"box": [0.5, 0.4, 0.3], "at": [0, 0.2, 0]}}})", wall)
            ->setLocalPosition({float(i % 8) * 0.5f - 2, std::floor(float(i) / 8) * 0.4f, 0});
    const auto fracture = wall->addComponent<FractureBody>();
    // The wall must come loose before the bomb goes off, so that its pieces are free to be thrown.
    fracture->collapse(100, 1);
    wall->getComponentInChildren<FractureBomb>()->explode(0.1f);
    steps(90);
    ASSERT_EQ(fracture->loosePieces().size(), 40u);
    for (const auto& piece : fracture->loosePieces()) {
        EXPECT_GT(piece->position().y, -0.1f);
        // The bomb stands at z 1, so the pieces fly towards negative z.
        EXPECT_LT(piece->position().z, -3);
    }
    steps(60);
    // The bomb is what remains.
    EXPECT_EQ(wall->childCount(), 1);
}

} // namespace
} // namespace ys
