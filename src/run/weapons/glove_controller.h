#pragma once

#include "framework/events/behaviour.h"
#include "run/weapons/glove_type.h"

namespace ys {

/// Keeps a hand of the player's glove level on a weapon.
class GloveController : public Behaviour {
public:
    void setGloveType(GloveType type);
    void createTheHand();

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void putOn(Handle<SceneObject> hand);

    Handle<SceneObject> _currentHandObject;
    GloveType _gloveType{};
    bool _isWaitingToCreate = false;
};

/// The top of a hand.
class GloveHolder : public Component {
public:
    void fields(Fields& f) override;

private:
    void onAwake() override { object().setLocalPosition(_localPosition); }

    Vec3 _localPosition;
};

} // namespace ys
