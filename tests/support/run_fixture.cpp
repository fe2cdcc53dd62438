/*
 * Brings the real game to a run on a road that the test describes. loadTrack() provides the level
 * content before it boots, then waits for the menu; startRun() taps, and runTo() steps frames
 * until the runner is far enough. Failing to reach the menu or to start throws and ends the test,
 * while a timeout in runTo() only records a failed expectation.
 */
#include "support/run_fixture.h"

#include "engine/content/content.h"
#include "framework/loading/scene_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

namespace ys {

RunTest::RunTest() {
    remote("tutorial_availability_boolean", "false");
    remote("meta_availability_boolean", "false");
    remote("gun_year_offer_rewarded_popup_availability_boolean", "false");
    remote("double_shoot_rewarded_popup_availability_boolean", "false");
    setting("adOutcome", "finish");
}

void RunTest::loadTrack(std::string_view objects, const std::function<void()>& prepare) {
    // The doubled braces are fmt's escape for single ones; an empty `objects` leaves an empty list
    // of children.
    Content::provide("templates/levels/test",
                     fmt::format(R"({{"extends": "levels/empty", "children": [{}]}})", objects));
    Content::provide("data/levels/test", R"({"type": "LevelSO", "levelTemplateRef": "levels/test"})");
    Content::provide("data/levels/list",
                     R"({"type": "LevelListSO", "tutorialLevel": "levels/test", "levels": ["levels/test"]})");
    boot();
    if (prepare) prepare();
    waitForMenu();
}

void RunTest::waitForMenu() {
    const auto ready = [] {
        // The manager may not be registered yet in the first frames, so it is tested before it is
        // used.
        const auto manager = GameManager::registeredInstance();
        return manager && manager->isAvailableToStart && !SceneManager::instance()->isLoading();
    };
    if (!stepUntil(ready)) throw std::runtime_error("The run cannot be started; is a popup open?");
}

void RunTest::startRun() {
    tap({540, 800});
    if (!GameManager::isRunning()) throw std::runtime_error("A tap did not start the run");
}

void RunTest::runTo(float z) {
    // A run that ends early also satisfies this, so a test that needs the runner to be at `z` has
    // to check the position itself.
    EXPECT_TRUE(stepUntil([z] { return runnerPosition().z >= z || !GameManager::isRunning(); }, 120));
}

void RunTest::setRunnerX(float x) {
    player().object().setPosition({x, runnerPosition().y, runnerPosition().z});
}

void RunTest::holdFire() {
    InstantData::setFireRate(1e6f);
}

PlayerController& RunTest::player() {
    return *GameManager::playerController;
}

Vec3 RunTest::runnerPosition() {
    return player().object().position();
}

} // namespace ys
