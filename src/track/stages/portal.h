#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ys {

class Bullet;
class MeshRenderer;
class ParticleSystem;
class PortalThemeSO;
class SpriteRenderer;

/// One of a pair. The transmitter sends bullets on to the receiver until it has sent the runner.
class Portal : public Component {
public:
    enum class PortalType { Receiver, Transmitter };

    void fields(Fields& f) override;
    void SetTheme(const PortalThemeSO& theme);

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    bool hasReceiver() const;
    void sendRunner();
    void sendBullet(Bullet& bullet) const;
    void destroyReceiver();

    Handle<MeshRenderer> _meshRenderer;
    Handle<SpriteRenderer> _backdropSpriteRenderer;
    Handle<ParticleSystem> _portalParticleSystem;
    Template<> _vfx;
    Handle<PortalThemeSO> _themeData;
    PortalType _type = PortalType::Receiver;
    Handle<Portal> _receiverPortal;
    bool _autoDestroyReceiver = false; // once the runner has gone by

    Handle<SceneObject> _player;
    bool _isTriggered = false;
};

} // namespace ys
