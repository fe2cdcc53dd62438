#pragma once

#include "engine/scene/component.h"
#include "progress/settlement/player_packs.h"

namespace ys {

class ParticleSystem;

/// A face that rises over a settlement.
class EmojiParticle : public Component {
public:
    void fields(Fields& f) override;

    void Apply(const EmojiPackSO::EmojiData& data);
    void Play();
    void Stop();
    /// Seconds.
    float LifeTime() const;

    EmojiType Type = EmojiType::None;

private:
    Handle<ParticleSystem> _particleSystem;
};

} // namespace ys
