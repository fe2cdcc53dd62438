#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace ys {

/// A prop whose frame step is driven by its level.
class IGlobalUpdateable {
public:
    virtual ~IGlobalUpdateable() = default;
    virtual bool IsActive() const = 0;
    virtual void GlobalUpdate() = 0;
};

/// The top of a level's objects. It adds the pickups that are due at this level and steps the props that are below it
/// on its first frame.
class Level : public Component {
public:
    void initialize();

    /// Each stage gate takes this as its index and raises it.
    int GeneratableGateCount = 0;

private:
    void onUpdate() override;
    void prepareGround();

    std::optional<std::vector<Handle<IGlobalUpdateable>>> _globalUpdateables;
};

} // namespace ys
