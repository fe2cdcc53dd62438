/*
 * Checks the barriers in front of doors: how many shots they take, how their pieces come loose and
 * vanish, and what running into one costs. The tests place shots with the helpers of PropTest and
 * compare the door's value, the barrier's health and the number of loose pieces. The glass barrier
 * is tested on its own, without a door.
 */
#include "track/protectors/door_protector_controller.h"

#include "engine/physics/rigid_body.h"
#include "run/ultimates/ultimate_manager.h"
#include "support/prop_fixture.h"
#include "track/doors/door_controller.h"
#include "track/effects/fractured_object.h"
#include "track/protectors/glass_protector.h"

#include <algorithm>

namespace ys {
namespace {

using DoorProtectors = PropTest;

std::string protectedDoor(std::string_view kind, int z) {
    return fmt::format(R"({{"extends": "track/door", "position": [0, 0, {}], "with": {{"protector": "{}"}}}})", z,
                       kind);
}

// A piece that is still held in place is kinematic; once it has broken off, physics moves it, so
// the bodies that are not kinematic are the loose ones.
int loosePieces(const Component& protector) {
    return int(std::ranges::count_if(protector.getComponentsInChildren<RigidBody>(),
                                     [](auto body) { return !body->isKinematic(); }));
}

TEST_F(DoorProtectors, EachKindBreaksAtItsLastShotAndClearsUp) {
    // The number is how many shots a kind withstands and, times five, where its door stands: Wood
    // at 40, Cement at 175. The loop below relies on the doors being found in this order.
    const std::pair<const char*, int> kinds[] = {
        {"Wood", 8}, {"Brick", 16}, {"Chain", 24}, {"Vault", 30}, {"Cement", 35}};
    std::string track;
    for (const auto& [kind, shots] : kinds) track += (track.empty() ? "" : ",") + protectedDoor(kind, shots * 5);
    loadProps(track);
    const auto doors = findObjects<DoorController>();
    for (std::size_t i = 0; i < doors.size(); ++i) {
        const auto [kind, shots] = kinds[i];
        SCOPED_TRACE(kind);
        const auto protector = doors[i]->protector();
        const float z = doors[i]->object().position().z;
        // A power of 50 must make no difference: the barrier loses one for each shot, so it still
        // holds one shot before its limit.
        shootAt(0, z, shots - 1, 50);
        EXPECT_FALSE(doors[i]->isOpen());
        shootAt(0, z);
        EXPECT_GT(loosePieces(*protector), 0);
        // A broken barrier must swallow further hits without passing them on, so the door still
        // stands at 0; the next bullet then reaches the door itself.
        protector->onShootItem(10, AttackType::Acid);
        EXPECT_EQ(doors[i]->currentValue(), 0);
        shootAt(0, z);
        EXPECT_EQ(doors[i]->currentValue(), 1);
        stepSeconds(3.1f);
        // The handle turns false once the barrier is destroyed. Only the vault's stays, without
        // loose pieces, so the handle is tested before the pieces are counted.
        EXPECT_EQ(bool(protector), kind == std::string_view("Vault"));
        EXPECT_EQ(protector ? loosePieces(*protector) : 0, 0);
    }
}

TEST_F(DoorProtectors, PlanksFlyAsDamageAddsUpInWholeNumbers) {
    loadProps(protectedDoor("Wood", 20));
    const auto fence = findObject<DoorProtectorController>();
    shootAt(0, 20);
    EXPECT_EQ(loosePieces(*fence), 0);
    shootAt(0, 20);
    EXPECT_EQ(loosePieces(*fence), 2);
    // Two shots have brought the fence from 8 to 6. A factor of 2.5 takes 2 and leaves 4, and 0.5
    // takes nothing; if the fractions were carried over, the health would drop to 3.
    for (const float factor : {2.5f, 0.5f}) {
        UltimateManager::globalPowerFactor = factor;
        shootAt(0, 20);
        EXPECT_EQ(fence->currentHealth(), 4);
    }
}

TEST_F(DoorProtectors, RunningIntoOneCostsAYearOnceAndGivesNothing) {
    loadProps(protectedDoor("Chain", 10));
    startRun();
    runTo(15);
    EXPECT_EQ(penalties, std::vector{1});
    EXPECT_TRUE(entered.empty());
}

TEST_F(DoorProtectors, ChainsHangUntilTheySnap) {
    loadProps(protectedDoor("Chain", 20));
    const auto chains = findObject<DoorProtectorController>();
    const auto link = chains->object().findDescendant("Link5");
    stepSeconds(3);
    const Vec3 atRest = link->position();
    shootAt(0, 20, 6);
    EXPECT_NE(link->position(), atRest);
    stepSeconds(3);
    // The swing has to die down near the place where the link hangs, in front of the door at z =
    // 20.
    EXPECT_LT(glm::distance(link->position(), Vec3(0, 1.3f, 18.9f)), 0.7f);
    // Six of the chain's 24 shots are used up, so 100 is far more than it has left.
    chains->onShootItem(100, AttackType::Default);
    stepSeconds(1.2f);
    EXPECT_GT(std::abs(link->position().x), 1);
}

TEST_F(DoorProtectors, GlassTakesOneForEveryShotAndShatters) {
    loadProps(R"({"extends": "track/parts/glass_protector", "position": [0, 0, 20]})");
    const auto glass = findObject<GlassProtector>();
    int explosions = 0;
    glass->onExploded.add([&] { ++explosions; });
    glass->setValue(3);
    // Two strong shots take only 2 of the 3. Of the next two, the first shatters the glass and the
    // second must not set off another explosion.
    shootAt(0, 20, 2, 50);
    EXPECT_TRUE(glass->IsProtectionActive());
    shootAt(0, 20, 2);
    EXPECT_EQ(explosions, 1);
    // The pieces belong to an object of their own, which goes away after a moment.
    const auto pieces = findObject<FracturedObject>();
    EXPECT_EQ(loosePieces(*pieces), 10);
    stepSeconds(1.2f);
    EXPECT_FALSE(pieces);
}

} // namespace
} // namespace ys
