/*
 * Checks what pets fire, how often and at what, and how a pet lying on the track joins the runner.
 * Pets are handed over through the event ON_NEW_PET_ADDED, as give does, or collected from a
 * pickup. Where shots are counted, holdFire comes after startRun and keeps the runner's own weapon
 * silent, so that the bullets found are the pet's.
 */
#include "engine/content/data_asset.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "run/bullets/bullet.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/pets/base_pet_controller.h"
#include "run/pets/pet_level_object.h"
#include "run/player/player_controller.h"
#include "support/calendar_day.h"
#include "support/run_fixture.h"

#include <map>

namespace ys {
namespace {

struct Pets : RunTest {
    static void give(std::string_view id) {
        GameManager::instance()->dispatchEvent(Events::ON_NEW_PET_ADDED, GameData::getPetDataById(id));
    }
    /// How many bullets appear in that time.
    int countShots(float seconds) {
        // Compares the bullets before and after each frame of a sixtieth of a second, so 3 seconds
        // take 180 frames. A bullet counts as a shot when it was not there before or when it has
        // jumped back more than 5 units, since one in flight only moves ahead.
        int shots = 0;
        for (int frame = 0; float(frame) < seconds * 60; ++frame) {
            std::map<const Bullet*, float> before;
            for (const auto& bullet : findObjects<Bullet>()) before[bullet] = bullet->object().position().z;
            step();
            // A bullet can return to its pool and be fired again within one frame.
            for (const auto& bullet : findObjects<Bullet>())
                shots += !before.contains(bullet) || bullet->object().position().z < before[bullet] - 5;
        }
        return shots;
    }
};

TEST_F(Pets, EachFiresItsOwnVolley) {
    loadTrack();
    startRun();
    holdFire();
    const struct {
        // The power is a factor on the fire power of the year 1800, and the speed is in units per
        // second.
        const char* id;
        std::size_t bullets;
        float power, speed;
    } pets[] = {{"cannon", 1, 1, 30}, {"double", 2, 1, 30}, {"shotgun", 2, 1, 30}, {"bertha", 1, 2, 30},
                {"rapid", 1, 1, 60},  {"triple", 3, 1, 30}, {"sniper", 1, 1, 30}};
    for (const auto& pet : pets) {
        SCOPED_TRACE(pet.id);
        // Paused while the pet arrives and gets ready, then released for a single frame, so that
        // exactly one volley is in the air. The bullets keep flying while this flag is set, which
        // the speed check below relies on.
        GameManager::isPause = true;
        give(pet.id);
        stepSeconds(1.2f);
        GameManager::isPause = false;
        step();
        GameManager::isPause = true;
        const auto volley = findObjects<Bullet>();
        ASSERT_EQ(volley.size(), pet.bullets);
        EXPECT_EQ(volley[0]->HitPower(), pet.power * InventoryManager::firePower(1800));
        EXPECT_NEAR(volley[0]->object().position().y, 1.5f, 0.4f);
        const Vec3 from = volley[0]->object().position();
        // 18 frames are 0.3 seconds, so a bullet of speed 30 covers about 9 units.
        step(18);
        EXPECT_NEAR(glm::distance(volley[0]->object().position(), from) / 0.3f, pet.speed, 5);
    }
}

TEST_F(Pets, FireAtTheirLevelsRateOnlyDuringTheRun) {
    loadTrack();
    give("cannon");
    EXPECT_EQ(countShots(1), 0);
    startRun();
    holdFire();
    // One shot each half second gives 6 in 3 seconds; at level 6 the interval is 0.2 seconds and
    // gives 15. The pet is given again after its saved level has changed.
    EXPECT_NEAR(countShots(3), 6, 1);
    loadAsset<BackpackSO>("records/backpack")->GetOrCreatePetSaveDataById("cannon")->level = 6;
    give("cannon");
    EXPECT_NEAR(countShots(3), 15, 1);
    GameManager::setGameState(GameState::GameOver);
    EXPECT_EQ(countShots(0.4f), 0);
}

TEST_F(Pets, TheSniperPassesOverMoneyAndTurnsBack) {
    // The money is nearer and to the right, the other target farther and to the left, so a
    // negative x in the pet's direction shows that the money was passed over.
    loadTrack(R"({"layer": "Enemy", "tag": "Money", "position": [4, 0, 6], "BoxCollider": {"size": [1, 4, 1]}},
                 {"name": "Mark", "layer": "Enemy", "position": [-4, 0, 12], "BoxCollider": {"size": [1, 4, 1]}})");
    give("sniper");
    stepSeconds(1);
    const SceneObject& pet = player().pet()->object();
    EXPECT_LT(pet.forward().x, -0.3f);
    EXPECT_NEAR(pet.forward().y, 0, 0.001f);
    // With no target left the pet has to face straight ahead again.
    findObjectNamed("Mark")->destroy();
    stepSeconds(1);
    EXPECT_NEAR(pet.forward().x, 0, 0.01f);
}

TEST_F(Pets, ThePickupHoldsItsFireAndJoinsTheRunner) {
    loadTrack();
    const auto cannon = GameData::getPetDataById("cannon");
    const auto pickup = instantiate(Template<PetLevelObject>("resources/PetLevelObject"), Vec3(0, 0, 20));
    pickup->assignPetSO(cannon);
    startRun();
    holdFire();
    EXPECT_EQ(countShots(1), 0);
    // Runs just past the pickup at 20, which must then be gone and its pet be recorded for this
    // run.
    runTo(22);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(InventoryManager::currentRun().collectedPetSO, cannon);
    EXPECT_GT(countShots(1), 0);
}

TEST_F(Pets, ThePickupWaitsOnItsLevelsButNotOnACalendarDay) {
    loadTrack({}, [] { loadAsset<DataSO>("records/data")->level = 5; });
    EXPECT_TRUE(findObject<PetLevelObject>());
    const Handle<PlayerController> old = &player();
    // The save still stands at level 5, where the pickup has just been seen, so only the calendar
    // day can account for its absence.
    goToTestDay("finish");
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    waitForMenu();
    EXPECT_FALSE(findObject<PetLevelObject>());
}

} // namespace
} // namespace ys
