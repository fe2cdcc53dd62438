/*
 * Hands an emoji's picture and the calls to play and stop on to a particle system.
 */
#include "meta/players/emoji_particle.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"

namespace ys {

REGISTER(EmojiParticle);

void EmojiParticle::fields(Fields& f) {
    f("_particleSystem", _particleSystem);
}

void EmojiParticle::Apply(const EmojiPackSO::EmojiData& data) {
    Type = data.type;
    // A material's texture takes precedence; the sprite serves only when there is no material.
    _particleSystem->settings.sprite = data.material ? data.material->texture : data.sprite;
}

void EmojiParticle::Play() {
    _particleSystem->play();
}

void EmojiParticle::Stop() {
    _particleSystem->stop();
}

float EmojiParticle::LifeTime() const {
    // The upper end of the range, so that it covers the longest-lived particle.
    return _particleSystem->settings.lifetime.high;
}

} // namespace ys
