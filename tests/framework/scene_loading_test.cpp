/*
 * Drives scene changes in simulated time and checks the order of events, the loading screen shown
 * and the percentage on it. A launch loads a start scene whose manager goes on to the scene "One".
 * Later requests add to one shared trail: a bare name when a scene has loaded, "done:" and the
 * name when the request's callback runs. Tests that compare the trail clear it after launching,
 * because the first load writes to it too.
 */
#include "engine/canvas/image.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/loading/loading_screen.h"
#include "framework/loading/scene_manager.h"
#include "framework/remote/remote_config.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

class SceneLoadingTest : public EngineTest {
protected:
    void launch() {
        Content::provide("scenes/One", R"({"children": [{"name": "First"}]})");
        Content::provide("scenes/Two", R"({"children": [{"name": "Second"}]})");
        Content::provide("scenes/Start", R"({"children": [{"Dispatcher": {}}, {"extends": "boot/application"},
            {"SeasonManager": {}}, {"extends": "boot/scene_manager", "SceneManager": {"_initialSceneName": "One"}}]})");
        Scenes::load("Start");
        loader = SceneManager::instance();
        loader->addListener(Events::SceneLoaded, [this](Handle<Scene> scene) { trail += scene->name() + " "; });
        EXPECT_TRUE(loader->isLoading());
        stepSeconds(1);
    }
    void request(const std::string& scene) {
        loader->LoadScene(scene, LoadingScreenType::Mini, SceneManager::TransitionType::Fading, 1,
                          [this](const std::string& name) { trail += "done:" + name + " "; });
    }
    static std::string screen() {
        const auto shown = findObject<LoadingScreen>();
        return shown ? shown->object().name() : "";
    }
    static std::string percentage() { return findObjectNamed("Bar")->getComponentInChildren<Text>()->text(); }

    Handle<SceneManager> loader;
    std::string trail;
};

TEST_F(SceneLoadingTest, ReloadsBehindAScreenThatWaitsForItsConditions) {
    launch();
    EXPECT_FALSE(loader->isLoading());
    for (int round = 0; round < 2; ++round) {
        // This handle turns false once its object is destroyed, which shows when the old scene
        // goes: still there after 1.4 seconds, gone by 3.4.
        const auto old = findObjectNamed("First");
        bool ready = false;
        trail.clear();
        request("One");
        // The condition refers to this round's own flag, so the load must finish before the round
        // ends. Until the flag is set, the screen stays up at 100%.
        loader->AddCustomWaitFunction([&] { return ready; });
        stepSeconds(1.4f);
        EXPECT_TRUE(old);
        EXPECT_EQ(percentage(), "0%");
        stepSeconds(2);
        EXPECT_FALSE(old);
        EXPECT_EQ(&Scenes::active(), findObjectNamed("First")->scene());
        EXPECT_EQ(screen(), "Mini");
        EXPECT_EQ(percentage(), "100%");
        ready = true;
        stepSeconds(0.6f);
        EXPECT_EQ(trail, "One done:One ");
        EXPECT_FALSE(loader->isLoading());
    }
}

TEST_F(SceneLoadingTest, ASecondRequestReplacesAWaitingOneAndFollowsARunningOne) {
    launch();
    trail.clear();
    request("One");
    stepSeconds(1);
    // The first request is still waiting after a second, so "Two" takes its place and "One" leaves
    // no trace in the trail. The loop then stops at the loaded event of "Two", before its
    // callback, so the next request meets a running load and has to queue behind it.
    request("Two");
    while (trail.empty()) step();
    request("One");
    stepSeconds(4);
    EXPECT_EQ(trail, "Two done:Two One done:One ");
    EXPECT_FALSE(Scenes::find("Two"));
    EXPECT_FALSE(loader->isLoading());

    // An unknown scene throws out of the request itself and must not leave the loader marked as
    // busy.
    EXPECT_THROW(request("Nowhere"), ContentError);
    EXPECT_FALSE(loader->isLoading());
}

TEST_F(SceneLoadingTest, TheSeasonChoosesTheScreen) {
    RemoteConfig::GetInstance().set("seasonal_theme_integer", "1");
    launch();
    request("Two");
    EXPECT_EQ(screen(), "MiniHalloween");
}

TEST_F(SceneLoadingTest, TheLaunchBarFillsAndHidesItself) {
    // Bar, text and container are one object here, so the same "Bar" yields the percentage and
    // shows the hiding. This canvas writes the sign before the number, unlike the screens above.
    const auto canvas =
        spawn(R"({"LoadingScreenCanvas": {"_innerBar": "Bar", "_progressText": "Bar", "_container": "Bar",
        "_loadingDuration": [2, 2]}, "children": [{"name": "Bar", "Image": {}, "Text": {}}]})");
    step();
    EXPECT_EQ(percentage(), "%0");
    stepSeconds(2.2f);
    EXPECT_EQ(percentage(), "%100");
    stepSeconds(0.2f);
    EXPECT_FALSE(canvas->find("Bar")->activeSelf());
}

} // namespace
} // namespace ys
