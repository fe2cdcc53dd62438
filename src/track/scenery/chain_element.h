#pragma once

#include "engine/scene/component.h"

namespace ys {

class HingeJoint;
class RigidBody;

/// A chain of hinged links that hangs between two points. It sits on its first link.
class ChainElement : public Component {
public:
    void fields(Fields& f) override;
    /// Lays the links out below the first, joins them and pins the ends to their targets.
    void initialize();
    void setPositions();
    /// The first link goes beside `parent`, the others below it.
    void assignParent(SceneObject& parent);
    /// Parts it in the middle.
    void breakJoint();
    /// Throws for a body that is no link.
    int itemIndexOf(const RigidBody& item) const;

private:
    void onAwake() override;
    void onStart() override { initialize(); }

    Handle<SceneObject> _targetTop, _targetBottom, _bottomChain;
    std::vector<Handle<RigidBody>> _chains; // top first; at least three
    float _connectionDistance = 0.5f;
    Handle<HingeJoint> _jointBreakPoint;
    Handle<SceneObject> _parent;
};

} // namespace ys
