#pragma once

#include "engine/scene/component.h"

namespace ys {

class DrawList;

/// Anything that is seen in the world. While it is enabled, every camera that sees its layer asks it what to draw.
/// A subclass that overrides onEnable or onDisable calls these.
class Renderer : public Component {
public:
    /// The enabled ones, in no particular order.
    static const std::vector<Renderer*>& all();

    /// Adds its geometry, in world space; the list leaves out what is not in view. It must not change the game.
    virtual void collect(DrawList& list) = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::size_t _place = 0; // in all()
};

} // namespace ys
