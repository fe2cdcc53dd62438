#pragma once

#include "engine/physics/collider.h"
#include "framework/events/event_bus.h"
#include "framework/events/events.h"
#include "run/bullets/bullet.h"
#include "run/bullets/bullet_factory.h"
#include "run/player/track_events.h"
#include "support/run_fixture.h"

namespace ys {

/// A track whose runner holds its fire, so that the test places every shot. It notes what props tell the player.
class PropTest : public RunTest {
protected:
    void loadProps(std::string_view objects, const std::function<void()>& prepare = {}) {
        loadTrack(objects, prepare);
        holdFire();
        const auto listener = SceneObject::create("Listener");
        EventBus::add(Events::ON_DOOR_ENTER, *listener, [this](const DoorData& door) { entered.push_back(door); });
        EventBus::add(Events::ON_HIT_OBSTACLE, *listener,
                      [this](const ObstacleInfo& info) { penalties.push_back(info.yearPenalty); });
    }

    /// Fires real bullets, one after the other, from 3 in front of that point of the road.
    void shootAt(float x, float z, int shots = 1, float power = 1) {
        for (int i = 0; i < shots; ++i) {
            const auto bullet = BulletFactory::bring(BulletType::Level1_1);
            bullet->updateData(*findObjectNamed("Listener"), {x, 1.5f, z - 3}, Quat());
            bullet->setBulletData(power, 4, nullptr);
            step(10);
        }
    }

    std::vector<DoorData> entered;
    std::vector<int> penalties;
};

} // namespace ys
