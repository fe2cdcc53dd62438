#pragma once

#include "engine/core/enums.h"
#include "framework/loading/scene_manager.h"
#include "popups/base/popup_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "support/run_fixture.h"

namespace ys {

/// The start menu of a bare road, where no popup opens by itself.
class PopupTest : public RunTest {
protected:
    PopupTest() {
        remote("magazine_rewarded_popup_availability_boolean", "false");
        remote("bullet_door_rewarded_popup_availability_boolean", "false");
        remote("leaderboard_active_availability_boolean", "false");
    }

    static PopupManager& popups() { return *PopupManager::instance(); }
    static bool isOpen(PopupType type) {
        const auto popup = PopupManager::GetPopup(type);
        return popup && popup->isShown();
    }
    static DataSO& levelRecord() { return *loadAsset<DataSO>("records/data"); }

    /// Shows it without asking its condition, and counts its reports.
    void open(PopupType type) {
        PopupManager::GetPopup(type)->show([this] { ++completed; }, [this] { ++skipped; });
    }
    /// Reloads the run scene at that level.
    void reloadAt(int level);
    /// Taps on and on at these controls, whenever they can be reached.
    void hammer(std::initializer_list<std::string_view> controls, float seconds) {
        for (int frame = 0; float(frame) < seconds * 60; frame += 2) {
            step(2);
            for (const auto control : controls)
                if (hasButton(control)) tapButton(control), frame += 2;
        }
    }
    int events(std::string_view text) const {
        const auto lines = outbox("publisher");
        return int(std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
    }

    int completed = 0;
    int skipped = 0;
};

inline void PopupTest::reloadAt(int level) {
    const auto old = GameManager::instance();
    levelRecord().level = level;
    SceneManager::instance()->LoadScene("GameScene", LoadingScreenType::Mini, SceneManager::TransitionType::Fading, 0);
    ASSERT_TRUE(stepUntil([old] { return !old && !SceneManager::instance()->isLoading(); }));
    step(10);
}

} // namespace ys
