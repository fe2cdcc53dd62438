#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "meta/flow/ui_panel.h"

namespace ys {

class Animator;
class Image;

/// The layer of small pictures that shrink away where a shield broke.
class UIShieldEffectController : public Component {
public:
    void fields(Fields& f) override;

    Handle<SceneObject> Create(Vec2 screenPosition, float duration, float size);
    void Clear();

private:
    Template<> _shieldEffectPrefab;
};

/// The full-screen show of a broken shield. It closes by itself.
class UIShieldBroke : public UIPanel {
public:
    void fields(Fields& f) override;
    Routine WaitForCompletion();

private:
    void OnShow() override;

    Handle<Animator> _iconAnimator;
    Handle<Image> _iconObject;
    Handle<SceneObject> _textObject;
    // Seconds.
    float _textObjectScaleDuration = 1;
    float _breakAnimationDelay = 0.75f;
    float _brokenShieldDuration = 1.25f;
    Sequence _sequence;
};

/// The full-screen show of a shield won. It closes by itself.
class UIShieldCollected : public UIPanel {
public:
    void fields(Fields& f) override;

private:
    void OnShow() override;

    Handle<SceneObject> _iconObject;
    Tween _sequence;
};

} // namespace ys
