/*
 * Extends the run fixture to tests that play in the settlement. A test loads a track, edits the
 * saved record through saved() or finishAreas(), and then calls enterSettlement(), which loads the
 * scene and waits for the manager that state() reads. Saved progress therefore has to be in place
 * before the scene loads.
 */
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "framework/loading/scene_manager.h"
#include "meta/building/building_area.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "support/run_fixture.h"

#include <fmt/format.h>

namespace ys {

/// The real game with the settlement switched on: loadTrack(), change saved(), then enterSettlement().
class MetaTest : public RunTest {
protected:
    static MetaSO& saved() { return *loadAsset<MetaSO>("records/meta"); }
    static WorldManager& world() { return *WorldManager::instance(); }
    static MetaGameState state() { return MetaGameManager::instance()->State(); }
    static BuildingArea& area(int settlement, int index) {
        return *world().GetSettlementById(settlement)->Areas().at(index);
    }

    // RunTest's constructor runs first and sets this same key to "false", so this later call must
    // stay here.
    MetaTest() { remote("meta_availability_boolean", "true"); }

    /// Saves that many areas as finished, counted along the chain of settlements.
    static void finishAreas(int count) {
        auto& settlements = saved().settlementSaveDatas;
        settlements.clear();
        for (int i = 0; i < count; ++i) {
            // Five areas fill a settlement: a count of 7 gives one with five areas and one with
            // two, and the current id becomes 1.
            if (i % 5 == 0) settlements.add({});
            settlements.back()->buildingAreas.add({BuildingAreaState::Finished});
        }
        // With a count of 0 the list is empty, and the lower limit keeps the id at 0 instead of
        // -1.
        saved().currentSettlementId = std::max(int(settlements.size()) - 1, 0);
    }

    void enterSettlement() {
        SceneManager::instance()->LoadScene("MetaScene", LoadingScreenType::Mini, SceneManager::TransitionType::Fading,
                                            0);
        ASSERT_TRUE(stepUntil([] { return MetaGameManager::instance() && !SceneManager::instance()->isLoading(); }));
        stepSeconds(1);
    }

    /// Puts a finger on the build button, or lifts it.
    void holdBuildButton(bool down) {
        // The rectangle counts y from the bottom and the touch from the top, so a centre at y 300
        // is sent as 1620.
        const Vec2 point = RectTransform::of(*findObjectNamed("Build")).worldRect().center();
        command(fmt::format(R"({{"do":"touch","phase":"{}","x":{},"y":{}}})", down ? "down" : "up", point.x,
                            1920 - point.y));
    }
};

} // namespace ys
