#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <map>

namespace ys {

class MeshRenderer;

enum class PlayerFlagType { Failed, Loot };

/// The flag that an attacker leaves on the settlement, with their picture on it. It is inactive until it is planted.
class PlayerFlag : public Component {
public:
    void fields(Fields& f) override;

    PlayerFlagType Type() const { return _type; }
    Sprite Avatar() const;
    void setAvatar(Sprite avatar);
    // Each gives none when the flag is that way already.
    Tween Show(float duration);
    Tween Hide(float duration);
    void playWobbleYEffect();
    void playPunchScaleEffect();

private:
    Handle<SceneObject> _meshTransform;
    Handle<MeshRenderer> _avatarRenderer;
    PlayerFlagType _type = PlayerFlagType::Failed;
    float _initialYScale = 2;
    float _targetYScale = 0.5f;
    float _springForce = 20;
    float _damping = 5;
    Tween _sequence, _testSeq;
};

/// Hands out a settlement's flags, each once until the next Initialize.
class FlagController : public Component {
public:
    void fields(Fields& f) override;

    void Initialize();
    void HideFlagsImmediately();
    void HideFlags(float duration);
    /// Plants the next flag of that kind and gives its animation; none, and no flag, when all are in use.
    Tween ShowFlag(PlayerFlagType flagType, float duration, Handle<PlayerFlag>* playerFlag = nullptr);

private:
    void onStart() override { Initialize(); }

    std::vector<Handle<PlayerFlag>> _playerFlags;
    std::map<PlayerFlagType, int> _indices;
};

} // namespace ys
