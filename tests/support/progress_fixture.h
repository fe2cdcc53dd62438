#pragma once

#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "framework/events/events.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"
#include "run/levels/data_so.h"
#include "support/game_fixture.h"

namespace ys {

/// The save store and the progress managers, without a run around them.
class ProgressTest : public GameTest {
protected:
    using Inventory = InventoryManager;

    /// Also runs a frame, so that the managers have started. `more` adds children to the scene: `, {...}`.
    void start(const std::string& more = "") {
        Content::provide("scenes/Progress", R"({"children": [
            {"extends": "boot/dispatcher"}, {"extends": "boot/database"}, {"extends": "boot/publisher"},
            {"extends": "boot/progress"}, {"extends": "progress/run_managers"})" +
                                                more + "]}");
        boot("Progress");
        step();
        Inventory::instance()->initialize();
    }

    /// Collects the payloads of an event.
    template <class T>
    static std::shared_ptr<std::vector<T>> hear(EventName<T> event) {
        auto heard = std::make_shared<std::vector<T>>();
        SceneObject::create("Listener")->addComponent<Behaviour>()->addListener(event, [heard](const T& payload) {
            heard->push_back(payload);
        });
        return heard;
    }

    static DataSO& data() { return *loadAsset<DataSO>("records/data"); }
    static InventorySO& saved() { return *loadAsset<InventorySO>("records/inventory"); }
    static BackpackSO& backpack() { return *loadAsset<BackpackSO>("records/backpack"); }
    static MetaSO& meta() { return *loadAsset<MetaSO>("records/meta"); }
};

} // namespace ys
