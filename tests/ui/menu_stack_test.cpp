/*
 * Checks how the menu manager switches, stacks and presents menus, and in which order it calls
 * their hooks. Three noting menus append to a shared log, which the tests compare with the
 * expected sequence, along with which menus are active and where their sheets stand. A separate
 * test at the end covers the level progress bar.
 */
#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "support/engine_fixture.h"
#include "ui/menus/base_ui_manager.h"
#include "ui/menus/ui_level_game_progress.h"

namespace ys {
namespace {

// Shared by the menus and the tests, because the menus are created from templates and hold no link
// to the fixture. It outlives a single test, so the fixture clears it.
std::string hooks;

/// Notes its hooks as "Shop+" (will appear), "Shop++" (did), "Shop-" and "Shop--".
class NotingMenu : public UIBaseMenuCanvas<UIMenuType> {
    void note(const char* sign) const { hooks += enumName(type()) + sign + " "; }
    void menuWillAppear() override { note("+"); }
    void menuDidAppear() override { note("++"); }
    void menuWillDisappear() override { note("-"); }
    void menuDidDisappear() override { note("--"); }
};
// Lets the templates below create this class by its name.
REGISTER(NotingMenu);

class MenuStack : public EngineTest {
protected:
    using enum UIMenuType;

    MenuStack() {
        root = spawn(R"({"RectTransform": {}, "Canvas": {}, "UIManager": {"_UIContainer": "."}})");
        // The order matters: shown and sheet go by child index, so 0 is Game, 1 is Shop and 2 is
        // Tutorial.
        for (const UIMenuType type : {Game, Shop, Tutorial})
            spawn(R"({"RectTransform": {"anchor": "stretch"}, "NotingMenu": {"_type": ")" + enumName(type) +
                  R"("}, "children": [{"RectTransform": {"anchor": "stretch"}}]})");
        manager = root->getComponent<UIManager>();
        manager->initalize();
        step();
        // Drops the hooks called during setup, so that a test sees just its own.
        hooks.clear();
    }

    /// Which of the three are on, such as "110".
    std::string shown() const {
        std::string flags;
        for (const auto& menu : root->children()) flags += menu->activeSelf() ? '1' : '0';
        return flags;
    }
    SceneObject& sheet(int index) const { return root->child(index).child(0); }
    // Empties the log as it is read, so each expectation covers what happened since the last one.
    static std::string takeHooks() { return std::exchange(hooks, {}); }

    Handle<SceneObject> root;
    Handle<UIManager> manager;
};

TEST_F(MenuStack, ShowsAndHidesWithTheSecondHookAFrameLater) {
    manager->show(Shop);
    manager->hide(Game);
    EXPECT_EQ(shown(), "010");
    EXPECT_EQ(takeHooks(), "Shop+ Game- ");
    step();
    EXPECT_EQ(takeHooks(), "Shop++ Game-- ");
    // There is no menu of this type. The pop below fails as well, since show and hide leave
    // nothing on the stack to go back to.
    EXPECT_THROW(manager->show(None), std::out_of_range);
    EXPECT_THROW(manager->pop(), std::logic_error);
}

TEST_F(MenuStack, PushesAndPopsDownToAMenu) {
    manager->push(Shop);
    // The sheet starts one screen width to the right and slides in to 0.
    EXPECT_FLOAT_EQ(sheet(1).localPosition().x, 1080);
    stepSeconds(0.4f);
    EXPECT_EQ(takeHooks(), "Shop+ Game- Shop++ Game-- ");
    EXPECT_FLOAT_EQ(sheet(1).localPosition().x, 0);

    manager->push(Tutorial, 0.2f, UIManager::TransitionType::FadeIn);
    EXPECT_EQ(sheet(2).getComponent<CanvasGroup>()->alpha, 0);
    stepSeconds(0.3f);
    takeHooks();
    // Popping down to the menu already on top leaves it in place.
    manager->pop(Tutorial); // it is the current one
    stepSeconds(0.4f);
    EXPECT_EQ(shown(), "001");

    bool done = false;
    manager->pop(Game, 0.1f, UIManager::TransitionType::Slide, [&] { done = true; });
    stepSeconds(0.2f);
    // The log wasn't emptied between the two pops, so it holds both. Shop, which lay in between,
    // gets both of its hooks before Game appears.
    EXPECT_EQ(takeHooks(), "Tutorial- Tutorial-- Shop- Shop-- Game+ Tutorial- Game++ Tutorial-- ");
    EXPECT_EQ(shown(), "100");
    EXPECT_TRUE(done);
}

TEST_F(MenuStack, PopDismissesAPresentedSheetWithoutHooks) {
    manager->present(Shop);
    stepSeconds(0.4f);
    // A presented sheet leaves the menu beneath it active, whereas a push would have hidden it.
    EXPECT_EQ(shown(), "110");
    EXPECT_NEAR(sheet(1).localPosition().y, 0, 0.01f);
    // With no duration the sheet is gone within the call, without a frame.
    manager->pop(0.f);
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(takeHooks(), "");
}

using LevelProgressBar = EngineTest;

TEST_F(LevelProgressBar, CreepsUpAndFallsAtOnce) {
    const auto root = spawn(R"({"RectTransform": {"size": [500, 20]}, "UILevelGameProgress": {"_progressBar": "Bar"},
        "children": [{"name": "Bar", "RectTransform": {"anchor": "stretch"}, "Image": {}}]})");
    const auto progress = root->getComponent<UILevelGameProgress>();
    const auto bar = root->getComponentInChildren<Image>();
    progress->initialize();
    EXPECT_FALSE(bar->enabled());
    progress->update(0.8f);
    stepSeconds(4);
    // After 4 seconds the bar has reached 200 of 500, or 0.4, so it climbs about 0.1 a second
    // towards 0.8. A lower value is taken in the next frame: 0.2 * 500 = 100.
    EXPECT_NEAR(bar->rect().width, 200, 1);
    progress->update(0.2f);
    step();
    EXPECT_NEAR(bar->rect().width, 100, 0.01f);
}

} // namespace
} // namespace ys
