#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace ys {

/// Passes on the colliders of some layers that enter its trigger, so that a prop can be touched at a moving part.
class TriggerCollider : public Component {
public:
    void fields(Fields& f) override;
    Handle<Collider> collider() const;
    static bool IsInLayerMask(int layer, LayerMask mask) { return mask.contains(layer); }

    Signal<Collider&> onTriggered;

private:
    void onTriggerEnter(Collider& other) override;

    LayerMask _triggerLayers;
};

/// Stops bullets, and nothing else.
class BulletHitArea : public Component {
    void onTriggerEnter(Collider& other) override;
};

} // namespace ys
