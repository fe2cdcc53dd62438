/*
 * Carries the runner and bullets from a transmitter to the receiver it refers to. A trigger
 * contact is sorted into character or bullet; the runner goes through once and uses the portal up,
 * while bullets pass freely until then. The receiver shrinks and is destroyed after the runner has
 * come through, or, if so chosen, once the runner has gone past the transmitter. Both portals use
 * _isTriggered: on a transmitter it means used, on a receiver that its removal has begun.
 */
#include "track/stages/portal.h"

#include "engine/canvas/sprite_renderer.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "platform/log.h"
#include "progress/definitions/theme_assets.h"
#include "run/bullets/bullet.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "track/props/hits.h"

namespace ys {

REGISTER(Portal);

void Portal::fields(Fields& f) {
    f("_meshRenderer", _meshRenderer)("_backdropSpriteRenderer", _backdropSpriteRenderer);
    f("_portalParticleSystem", _portalParticleSystem)("_vfx", _vfx)("_themeData", _themeData)("_type", _type);
    f("_receiverPortal", _receiverPortal)("_autoDestroyReceiver", _autoDestroyReceiver);
}

void Portal::SetTheme(const PortalThemeSO& theme) {
    _meshRenderer->material()->color = theme.meshColor;
    _backdropSpriteRenderer->setColor(theme.backdropColor);
    _portalParticleSystem->settings.color = theme.portalColor;
}

void Portal::onStart() {
    if (GameManager::moveController) _player = GameManager::moveController->object();
    if (_themeData) SetTheme(*_themeData);
    if (_type == PortalType::Transmitter && !hasReceiver())
        Log::error("Portal is referenced as receiver but it's type is not set 'Receiver' ({})", object().path());
}

bool Portal::hasReceiver() const {
    // False for a receiver itself, so touching one sends nothing anywhere.
    return _type == PortalType::Transmitter && _receiverPortal && _receiverPortal->_type == PortalType::Receiver;
}

void Portal::onUpdate() {
    // A transmitter at z = 50 gives its receiver up once the runner is beyond 52.
    if (_autoDestroyReceiver && _player && _player->position().z > object().position().z + 2) destroyReceiver();
}

void Portal::onTriggerEnter(Collider& other) {
    // After the runner has passed, bullets are no longer sent either.
    if (_isTriggered || !hasReceiver()) return;
    if (other.layer() == layerNamed(Layers::Character))
        sendRunner();
    else if (const auto bullet = bulletOf(other))
        sendBullet(*bullet);
}

void Portal::sendRunner() {
    const Vec3 exit = _receiverPortal->object().position() + Axis::up * 2.f;
    // Must come before the move: finishing a tween writes its end position, and one left running
    // would pull the runner away from the exit.
    completeAndKillTweens(_player);
    _player->setPosition(exit);
    _isTriggered = true;
    AudioPlayer::PlaySFX(AudioFX::PortalIn);
    destroyReceiver();
    if (_vfx) instantiate(_vfx, exit, {}, &object());
}

void Portal::sendBullet(Bullet& bullet) const {
    const Vec3 exit = _receiverPortal->object().position();
    // The whole way between the portals, added to x and y so that a bullet keeps its offset from
    // the middle. From a portal at (0, 1, 50) to one at (10, 1, 200), a bullet at (0.5, 1.5, 49)
    // comes out at (10.5, 1.5, 200).
    const Vec3 way = exit - object().position();
    const Vec3 from = bullet.object().position();
    bullet.object().setPosition({from.x + way.x, from.y + way.y, exit.z});
    // The range grows by the distance between the portals along z, 150 in that example.
    bullet.setFireRange(bullet.FireRange() + std::abs(way.z));
    // Cleared after the move, or the trail would stretch as a streak from one portal to the other.
    if (const auto trail = bullet.getComponentInChildren<TrailRenderer>()) trail->clear();
}

void Portal::destroyReceiver() {
    // Both onUpdate(), frame after frame, and sendRunner() come here; the exchange lets the first
    // call start the shrinking and turns the rest away.
    if (!hasReceiver() || std::exchange(_receiverPortal->_isTriggered, true)) return;
    SceneObject& receiver = _receiverPortal->object();
    // The receiver lives on for 0.4 seconds and goes when it has shrunk to nothing.
    tweenScale(receiver, 0, 0.4f).ease(Ease::InBack).onComplete([&receiver] { receiver.destroy(); });
}

} // namespace ys
