/*
 * Moves the camera object once per Cameras phase to the view of the foremost virtual camera.
 * step() lets that camera track its target first, then blends from the last view if another camera
 * has gone live, and adds the shake last. Enabling a brain also makes its object the listener for
 * sounds.
 */
#include "engine/camera/camera_brain.h"

#include "engine/audio/audio_output.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace ys {

REGISTER(CameraBrain);

struct CameraBrain::Driver : System {
    std::vector<CameraBrain*> brains;

    void run(Phase phase) override {
        if (phase != Phase::Cameras) return;
        for (CameraBrain* brain : brains) brain->step();
    }
};

void CameraBrain::fields(Fields& f) {
    f("blendTime", blendTime);
}

void CameraBrain::onEnable() {
    _camera = getComponent<Camera>();
    _firstFrame = Time::frame();
    systemOf<Driver>().brains.push_back(this);
    systemOf<AudioOutput>().listener = object();
}

void CameraBrain::onDisable() {
    // The driver holds plain pointers, so a disabled brain must leave the list.
    std::erase(systemOf<Driver>().brains, this);
}

void CameraBrain::step() {
    const auto camera = VirtualCamera::foremost();
    if (!camera) return;
    // A scene picks its first camera in its first updates: that choice is no reason to blend.
    const bool cutting = std::exchange(_cutting, false) || !_live || Time::frame() <= _firstFrame + 1;
    // Has to come before track(), so that the lag ends in this frame.
    if (cutting) camera->snap();
    camera->track(Time::delta());
    const View goal{camera->object().position(), camera->object().rotation(), camera->fieldOfView};

    if (camera.get() != _live.get()) {
        _live = camera;
        // Starts from the view as last shown, so a change in the middle of a blend does not jump.
        _blendStart = {_view.position - goal.position, _view.rotation, _view.fieldOfView};
        _blendLeft = blendTime;
    }
    _blendLeft = cutting ? 0 : std::max(_blendLeft - Time::delta(), 0.f);
    _view = isBlending() ? blended(goal) : goal;

    // The shake goes to the object but not into _view, or the next blend would start from a shaken
    // place.
    object().setPosition(_view.position + _view.rotation * ImpulseSource::currentShake());
    object().setRotation(_view.rotation);
    if (!_camera) return;
    _camera->fieldOfView = _view.fieldOfView;
    _camera->nearClip = camera->nearClip;
    _camera->farClip = camera->farClip;
}

CameraBrain::View CameraBrain::blended(const View& goal) const {
    // With blendTime 2 and 0.5 left, 0.75 is eased to about 0.84, so 16% of the old offset
    // remains.
    const float t = glm::smoothstep(0.f, 1.f, 1 - _blendLeft / blendTime);
    return {goal.position + _blendStart.position * (1 - t), lerp(_blendStart.rotation, goal.rotation, t),
            lerp(_blendStart.fieldOfView, goal.fieldOfView, t)};
}

} // namespace ys
