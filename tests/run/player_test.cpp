/*
 * Drives the runner through whole runs and checks steering, the year and the weapon that follows
 * it, side weapons, the bullet pool and the passage to the next level. Most tests load a track,
 * start the run and then send game events by hand in place of doors, obstacles or pauses. The year
 * starts at 1800 and is shared through InstantData, so the steps within a test build on one
 * another. A handle to the old player tells when a level has really been replaced.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet_factory.h"
#include "run/enemies/enemies.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/pets/base_pet_controller.h"
#include "run/player/move_controller.h"
#include "run/player/player_controller.h"
#include "run/weapons/weapon_controller.h"
#include "support/run_fixture.h"
#include "track/end_game/finish_line.h"

#include <set>

namespace ys {
namespace {

struct Runner : RunTest {
    template <class T>
    static void send(EventName<T> event, std::type_identity_t<T> data) {
        GameManager::instance()->dispatchEvent(event, data);
    }
};

TEST_F(Runner, DoorsAndObstaclesMoveTheYearAndTheWeaponFollows) {
    loadTrack();
    startRun();
    // Each row starts from the result of the one before. Fractions are cut off, a month has 30
    // days and a year 360: from day 359 of 1809, 2.9 months add 60 days, which makes 419, or day
    // 59 of 1810.
    const struct {
        DoorData door;
        int year, day, weapon;
    } steps[] = {
        {{DoorType::Year, 9.9f}, 1809, 0, 1}, {{DoorType::Month, 10}, 1809, 300, 1},
        {{DoorType::Day, 59}, 1809, 359, 1},  {{DoorType::Month, 2.9f}, 1810, 59, 2},
        {{DoorType::Year, 25}, 1835, 59, 4},  {{DoorType::Year, -6}, 1829, 59, 3},
    };
    for (const auto& [door, year, day, weapon] : steps) {
        send(Events::ON_DOOR_ENTER, door);
        EXPECT_EQ(std::tuple(InstantData::year(), InstantData::day(), player().currentWeaponSo()->id),
                  std::tuple(year, day, weapon));
        // A change of weapon must remove the old one and not just add another.
        EXPECT_EQ(findObjects<WeaponController>().size(), 1u);
    }
    // Only gains count: 9 years from the first door, 1 from the days that ran over and 25 from the
    // fifth, while the 6 years lost are not taken off.
    EXPECT_EQ(InstantData::leaderboardScore(), 9 + 1 + 25);

    const float z = runnerPosition().z;
    // Ten years off 1829 leave 1819, which still belongs to the weapon that starts in 1810. The
    // runner is thrown back 5 units, then runs on at 10 units a second, so a second later it is 5
    // ahead of where it was hit.
    send(Events::ON_HIT_OBSTACLE, {10});
    step(18);
    EXPECT_EQ(player().playerWeaponYear(), 1810);
    EXPECT_NEAR(runnerPosition().z, z - 5, 0.2f);
    stepSeconds(1);
    EXPECT_NEAR(runnerPosition().z, z + 5, 0.4f);
    EXPECT_LT(angleBetween(player().object().forward(), Axis::forward), 0.01f);
}

TEST_F(Runner, AGuardsBulletTakesItsPowerInYearsOnce) {
    loadTrack();
    startRun();
    send(Events::ON_DOOR_ENTER, {DoorType::Year, 5});
    const auto bullet = BulletFactory::bring(BulletType::GuardLevel1);
    // Turned by 180 degrees, the bullet flies back from 15 units ahead and meets the runner well
    // within the second. Its power of 3.7 costs 3 whole years, so 1805 becomes 1802.
    bullet->updateData(GameManager::instance()->object(), {0, 1.5f, 15}, euler(0, 180, 0));
    bullet->setBulletData(3.7f, 30, nullptr);
    stepSeconds(1);
    EXPECT_EQ(InstantData::year(), 1802);
    // A bullet that has hit is spent, so a second hit yields nothing.
    EXPECT_EQ(bullet->onHit(), 0);
}

TEST_F(Runner, SteersWithinTheRoadAndOnItsOwnSideOfAWall) {
    // The wall reaches from 30 to 90 along the road. The ground box reaches from 100 to 120 with
    // its top at 0.6, the height expected of the runner at 110 but no longer at 130.
    loadTrack(R"({"layer": "SeperatingWall", "position": [0, 0, 60], "BoxCollider": {"size": [0.5, 3, 60]}},
                 {"layer": "Ground", "position": [0, 0, 110], "BoxCollider": {"size": [14, 1.2, 20]}})");
    startRun();
    // 90 pixels steer by one unit. The next drag would carry the runner some 10 units to the left,
    // but the edge of the road stops it at -4.
    drag({500, 900}, {590, 900});
    EXPECT_NEAR(runnerPosition().x, 1, 0.01f);
    drag({1000, 900}, {50, 900});
    EXPECT_EQ(runnerPosition().x, -4);

    runTo(35);
    // 900 pixels would lead from -4 to 6; the wall in the middle stops the runner at -1, on the
    // side where it entered.
    drag({100, 900}, {1000, 900}, 30);
    EXPECT_NEAR(runnerPosition().x, -1, 0.01f);
    runTo(110);
    EXPECT_NEAR(runnerPosition().y, 0.6f, 0.02f);
    runTo(130);
    EXPECT_NEAR(runnerPosition().y, 0, 0.02f);
}

TEST_F(Runner, SpeedIntervalAndRangeDoNotDependOnTheFrameRate) {
    // The horde starts so far away that neither runner nor bullets reach it: in the 15 seconds of
    // all three rates the runner covers 150 units and the horde 45.
    loadTrack(R"({"extends": "track/horde", "position": [0, 0, 400], "with": {"count": 1, "distance": 400}})");
    startRun();
    send(Events::ON_NEW_PET_ADDED, GameData::getPetDataById("cannon")); // a volley each 0.5 s, as the weapon
    const auto horde = findObject<HoardEnemyController>();
    for (const int rate : {30, 60, 144}) {
        const float startZ = runnerPosition().z, hordeZ = horde->object().position().z;
        std::set<const Bullet*> flying;
        std::map<const Bullet*, float> origins;
        std::map<bool, int> shots; // by whether the pet fired them
        float reach = 0;
        // Bullets already in the air have an unknown starting point, so they are left out of the
        // shots and the reach.
        for (const auto& bullet : findObjects<Bullet>()) flying.insert(bullet);
        for (int frame = 0; frame < rate * 5; ++frame) {
            Engine::current().frame(1.f / float(rate));
            std::set<const Bullet*> now;
            for (const auto& bullet : findObjects<Bullet>()) {
                now.insert(bullet);
                const float z = bullet->object().position().z;
                const bool isPets = bullet->type() == BulletType::CannonLevel1;
                // A pooled bullet that was away for at least one frame counts as a new shot and
                // gets a new origin, because the set is replaced after each frame.
                if (!flying.contains(bullet)) origins[bullet] = z, ++shots[isPets];
                if (origins.contains(bullet) && !isPets) reach = std::max(reach, z - origins[bullet]);
            }
            flying = now;
        }
        EXPECT_NEAR(runnerPosition().z - startZ, 50, 0.05f) << rate;
        EXPECT_NEAR(hordeZ - horde->object().position().z, 15, 0.05f) << rate;
        // Five seconds at one shot per half second, for the weapon and for the pet alike.
        EXPECT_EQ(shots, (std::map<bool, int>{{false, 10}, {true, 10}})) << rate;
        EXPECT_NEAR(reach, 29.3f, 0.8f) << rate;
    }
}

TEST_F(Runner, ThreeWeaponsFireFromThePoolAndOnlyOneIsTheRunner) {
    loadTrack();
    startRun();
    InventoryManager::useDualWeapon();
    InventoryManager::useTripleWeapon();
    send(Events::ON_DOOR_ENTER, {DoorType::Year, 10});
    stepSeconds(0.5f);
    std::vector<float> places;
    for (const auto& weapon : player().weapons()) {
        places.push_back(weapon->object().localPosition().x);
        // Only the first weapon carries a collider, so side weapons can't trigger doors or
        // obstacles a second time.
        EXPECT_EQ(weapon->collider() != nullptr, places.size() == 1);
        weapon->startSpreadShot(15);
    }
    EXPECT_EQ(places, (std::vector<float>{1, -1, 0}));

    InstantData::setFireRate(0.0625f);
    // Long enough for the pool to grow to its full need before the objects are counted; measured
    // earlier, its growth would look like a leak.
    stepSeconds(5);
    const int objects = liveObjectCount();
    // A warm pool hands out only bullets that it already held, idle or flying.
    std::set<const Bullet*> stock;
    for (const auto& bullet : findObjects<Bullet>(Search::All)) stock.insert(bullet);
    int shotsFromElsewhere = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        step();
        for (const auto& bullet : findObjects<Bullet>()) shotsFromElsewhere += !stock.contains(bullet);
    }
    EXPECT_EQ(shotsFromElsewhere, 0);
    EXPECT_EQ(liveObjectCount(), objects);
    // Three weapons with three bullets each, 16 times a second, and each bullet flies for about a
    // second: roughly 144 in the air.
    EXPECT_NEAR(double(findObjects<Bullet>().size()), 3 * 3 * 16, 10);

    send(Events::ON_GAME_PAUSE, true);
    const float z = runnerPosition().z;
    stepSeconds(2);
    EXPECT_EQ(runnerPosition().z, z);
    EXPECT_TRUE(findObjects<Bullet>().empty());
}

TEST_F(Runner, SideWeaponsAndThePetKeepTheirPlacesThroughAChangeAndIntoTheNextLevel) {
    // The pet is chosen in the save, so it has to come back by itself on the next level too.
    loadTrack({}, [] { loadAsset<BackpackSO>("records/backpack")->selectedPetId = "bertha"; });
    InventoryManager::onBoughtDualWeapon();
    const auto places = [] {
        std::vector<Vec3> list;
        for (const auto& weapon : player().weapons()) list.push_back(weapon->object().localPosition());
        // The pet comes last in the list, after the weapons, and the expected places below follow
        // that order.
        list.push_back(player().pet()->object().localPosition());
        return list;
    };
    const auto expectPlaces = [&](std::vector<float> xs) {
        const auto now = places();
        ASSERT_EQ(now.size(), xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(now[i].x, xs[i], 0.001f) << i;
    };
    startRun();
    InventoryManager::useTripleWeapon();
    expectPlaces({0.4f, -1.2f, -0.4f, 1.6f});
    EXPECT_NEAR(places()[2].z - places()[0].z, 0.5f, 0.001f);

    // Brings the second weapon. The side weapons must change with the first one, yet none may lose
    // its place.
    send(Events::ON_DOOR_ENTER, {DoorType::Year, 10});
    stepSeconds(0.5f);
    expectPlaces({0.4f, -1.2f, -0.4f, 1.6f});
    for (const auto& weapon : player().weapons()) {
        EXPECT_EQ(weapon->weaponSO()->id, 2);
        EXPECT_EQ(bool(weapon->collider()), weapon == player().weapons()[0]);
    }
    const auto fired = [this] {
        std::set<BulletType> kinds;
        // A second gives shots of the weapon before time to leave the air. A side weapon that had
        // not changed would show up as a third kind of bullet.
        stepSeconds(1);
        for (const auto& bullet : findObjects<Bullet>()) kinds.insert(bullet->type());
        return kinds.size();
    };
    EXPECT_EQ(fired(), 2u); // the weapon's kind and the pet's

    GameManager::setGameState(GameState::GameOver);
    const Handle<PlayerController> old = &player();
    LevelManager::instance()->goToNextLevel();
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    waitForMenu();
    startRun();
    expectPlaces({0, -1, 1.4f}); // the triple weapon was for one run
    EXPECT_EQ(fired(), 2u);
}

TEST_F(Runner, ShotsInTheAirEndWithTheLevelAndThePoolStaysWarm) {
    loadTrack();
    startRun();
    InstantData::setFireRate(0.0625f);
    stepSeconds(1);
    // A bullet destroyed from outside never returns to the pool by itself, yet the count of those
    // in use must still come down to zero.
    findObjects<Bullet>().at(0)->object().destroy(); // as a prop might
    const Handle<PlayerController> old = &player();
    LevelManager::instance()->goToNextLevel();
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    EXPECT_EQ(BulletFactory::inUseCount(), 0);
    EXPECT_TRUE(findObjects<Bullet>().empty());

    waitForMenu();
    startRun();
    InstantData::setFireRate(0.0625f);
    // The pool has to refill what was lost before the first count; from then on the number of
    // objects may not change.
    stepSeconds(2);
    const int objects = liveObjectCount();
    stepSeconds(2);
    EXPECT_EQ(liveObjectCount(), objects);
}

// Over many levels the kinds of the earlier eras would otherwise pile up, each at its busiest count.
TEST_F(Runner, TheStockOfAKindThatALevelDidNotUseIsFreed) {
    // The search includes idle bullets, since a released one waits in the pool unseen.
    const auto stocked = [] {
        return std::ranges::count(findObjects<Bullet>(Search::All), BulletType::GuardLevel1, &Bullet::type);
    };
    const auto nextLevel = [this] {
        const Handle<PlayerController> old = &player();
        LevelManager::instance()->goToNextLevel();
        ASSERT_TRUE(stepUntil([&] { return !old; }));
        waitForMenu();
        stepSeconds(1);
    };
    loadTrack();
    startRun();
    // Taking a bullet and giving it straight back is enough to mark its kind as used in this
    // level.
    BulletFactory::bring(BulletType::GuardLevel1)->release();
    nextLevel();
    EXPECT_EQ(stocked(), 1); // used in the level before
    nextLevel();
    EXPECT_EQ(stocked(), 0);
}

TEST_F(Runner, GildingTwiceStillRestoresTheMaterials) {
    loadTrack();
    const auto renderers = player().weapons()[0]->getComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u); // the weapon and its glove
    // The second time the renderers are already gold. If gold were then remembered as the original
    // material, the reset below would bring gold back instead of no material.
    for (int i = 0; i < 2; ++i) player().setWeaponMateiralsOnWeaponChange(loadMaterial("gold"));
    for (const auto& renderer : renderers) EXPECT_EQ(renderer->sharedMaterial(), loadMaterial("gold"));
    player().moneyBulletUltimateDeactive();
    for (const auto& renderer : renderers) EXPECT_FALSE(renderer->sharedMaterial());
}

TEST_F(Runner, ATapCannotRestartAFinishedRun) {
    loadTrack();
    startRun();
    GameManager::setGameState(GameState::Menu);
    tap({540, 800});
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
}

TEST_F(Runner, AFingerThatMovedDuringAPauseDoesNotThrowTheRunnerAside) {
    loadTrack();
    startRun();
    EXPECT_EQ(logged("Dictionary does not contain"), 0);
    // The finger stays down throughout. Its 600 pixels of movement during the pause would push the
    // runner to the edge of the road if they were applied on resuming.
    command(R"({"do": "touch", "phase": "down", "x": 200, "y": 900})");
    step(2);
    send(Events::ON_GAME_PAUSE, true);
    command(R"({"do": "touch", "phase": "move", "x": 800, "y": 900})");
    step(2);
    send(Events::ON_GAME_PAUSE, false);
    step(2);
    EXPECT_EQ(runnerPosition().x, 0);
}

TEST_F(Runner, TheFinishLineDoesNotReviveARunThatIsOver) {
    loadTrack(R"({"extends": "track/finish", "position": [0, 0, 40]})");
    startRun();
    // The run is ended before the runner is set down on the finish line, so the line meets a state
    // that it must leave alone.
    GameManager::setGameState(GameState::GameOver);
    player().object().setPosition(findObject<FinishLine>()->object().position());
    step(5);
    EXPECT_EQ(GameManager::gameState(), GameState::GameOver);
}

TEST_F(Runner, EveryWeaponSoundsAndHitsWithItsOwnBullet) {
    loadTrack();
    startRun();
    // A bullet's look: its shape, by size and triangles, and its colour.
    std::set<std::tuple<int, int, int, std::uint32_t>> looks;
    // The weapons change every ten years, so the door at the end of each round brings exactly the
    // next id.
    for (int id = 1; id <= 36; ++id) {
        ASSERT_EQ(player().currentWeaponSo()->id, id);
        // Shots of the previous weapon may still be flying, so the current weapon's bullet is
        // picked out by its type.
        const auto isOwn = [](const auto& shot) { return shot->type() == player().currentWeaponSo()->bulletType; };
        ASSERT_TRUE(stepUntil([&] { return std::ranges::any_of(findObjects<Bullet>(), isOwn); }, 1)) << id;
        const auto shots = findObjects<Bullet>();
        const Mesh& mesh = *(*std::ranges::find_if(shots, isOwn))->object().getComponent<MeshRenderer>()->mesh();
        const glm::u8vec4 color = mesh.vertices.front().color;
        // Sizes are compared in whole hundredths of a unit, so smaller differences don't make a
        // look of its own.
        const Vec3 size = mesh.bounds.size() * 100.f;
        // The insertion fails when an earlier weapon's bullet already has the same shape and
        // colour.
        EXPECT_TRUE(
            looks.emplace(mesh.triangleCount(), int(size.x), int(size.z), color.r << 16 | color.g << 8 | color.b)
                .second)
            << "the weapon " << id << " shoots the bullet of another";
        EXPECT_TRUE(std::ranges::any_of(findObjects<AudioSource>(), [](const auto& source) {
            return source->isPlaying() && source->clip.name().starts_with("shots/");
        })) << id;
        for (const auto& bullet : findObjects<Bullet>()) EXPECT_GT(bullet->onHit(), 0) << id;
        send(Events::ON_DOOR_ENTER, {DoorType::Year, 10});
    }
}

TEST_F(Runner, TheBulletDoorTableEndsInItsLastRowAndRefusesABrokenOne) {
    remote("bullet_door_value_new_json", R"(["10,,30", "10, 20,30"])");
    loadTrack();
    // The table has two rows, so index 7 falls back to the last one, where the blank before 20
    // does no harm. The broken first row only throws when it is asked for, not while the table is
    // loaded.
    EXPECT_EQ(GameManager::instance()->getDoorValues(7), (std::vector{10, 20, 30}));
    EXPECT_THROW(GameManager::instance()->getDoorValues(0), ContentError);
}

} // namespace
} // namespace ys
