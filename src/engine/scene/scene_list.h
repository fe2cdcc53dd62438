#pragma once

#include "engine/core/engine.h"
#include "engine/scene/scenes.h"

namespace ys {

/// Owns the loaded scenes; the state behind the Scenes functions.
class SceneList : public System {
public:
    SceneList();

    Scene& load(std::string_view name);
    void unload(Scene& scene);
    void unloadAll();

    Scene& survivors() const { return *_scenes.front(); }
    Scene& active() const;
    void setActive(Scene& scene) { _active = scene; }
    std::vector<Handle<Scene>> all() const;

    Signal<Scene&> loaded;

private:
    std::vector<std::unique_ptr<Scene>> _scenes;
    Handle<Scene> _active;
    Handle<Scene> _waking;
};

} // namespace ys
