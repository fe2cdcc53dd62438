#pragma once

#include "engine/scene/scenes.h"
#include "run/flow/game_state.h"
#include "support/game_fixture.h"

namespace ys {

class PlayerController;

/// The real game on a short track of the test's own:
///
///     loadTrack(R"({"extends": "track/door", "position": [0, 0, 30], "with": {"value": 3}})");
///     startRun();
///     runTo(35);
///
/// Tutorials, the settlement and the weapon offers are off unless the test turns them on.
class RunTest : public GameTest {
protected:
    RunTest();

    /// Boots into the start menu of a bare road, 580 long, with these objects on it (JSON, separated by commas). Every
    /// level is that road. `prepare` runs once the save is loaded and before the run scene is: set progress there.
    void loadTrack(std::string_view objects = {}, const std::function<void()>& prepare = {});
    /// Until the level is loaded, the loading screen is gone and a touch would start the run.
    void waitForMenu();
    void startRun();
    /// Until the runner has reached `z`, or the run is over.
    void runTo(float z);
    /// Puts the runner there at once.
    static void setRunnerX(float x);
    /// Keeps the weapon from firing, until something changes the fire rate.
    static void holdFire();

    static PlayerController& player();
    static Vec3 runnerPosition();
};

} // namespace ys
