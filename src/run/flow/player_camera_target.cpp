#include "engine/camera/virtual_camera.h"
#include "engine/content/registry.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

namespace ys {

/// Makes the virtual camera beside it follow the player, who is created after the scene.
class PlayerCameraTarget : public Component {
    void onAwake() override { _camera = getComponent<VirtualCamera>(); }
    void onLateUpdate() override {
        if (!_camera->follow && GameManager::playerController)
            _camera->follow = GameManager::playerController->object();
    }

    Handle<VirtualCamera> _camera;
};

REGISTER(PlayerCameraTarget);

} // namespace ys
