#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class MeshRenderer;
class ParticleSystem;

/// The shell of a shield: its object's mesh, of the material "force_field". It builds up, flashes when hit and
/// dissolves.
class ForceFieldController : public Component {
public:
    void fields(Fields& f) override;
    /// Shows it at once with that progress; 1 is whole.
    void setProgressAnimation(float progress);
    /// Once initialized, it dissolves down to this share at `openSpeed`.
    void setProgress(float ratio) { _ratio = ratio; }
    void initialize() { _initialized = true; }
    void destroy() { object().destroy(); }
    /// After real seconds; replaces an earlier request.
    void destroyWith(float delay);

    float openSpeed = 0.6f; // a second
    Curve openCurve = Curve::linear({{0, 0}, {1, 1}});
    bool openAutoAnimation = true;
    int affectorCount = 20; // hits that show at once

private:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;
    void showShare(float share);
    float hitFlash() const;

    Handle<MeshRenderer> _renderer;
    Handle<ParticleSystem> _controlParticles; // the hit marks of a spawner on its object

    float openCloseProgress = -1; // the shader's: from -0.8, gone, to 1
    float openCloseValue = 0;     // of the automatic opening
    float _ratio = 1;
    float _currentRatio = 1;
    bool _initialized = false;
    Tween _destroyDelay;
};

} // namespace ys
