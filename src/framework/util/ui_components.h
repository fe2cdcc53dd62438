#pragma once

#include "engine/canvas/sprite.h"
#include "framework/events/behaviour.h"

namespace ys {

class Image;

/// An element that can scale its rectangle from the reference resolution to the screen.
class BaseUI : public Behaviour {
public:
    void fields(Fields& f) override;
    virtual void initialize();
    static Vec2 recalculateSize(Vec2 size);

protected:
    void onAwake() override;
    void onStart() override;

    bool _recalculateAvailable = false;
    Vec2 _initialUISize;
    Vec2 _uiSize;
};

/// Flips an image through a list of sprites, by itself or on request.
class UIAnimator : public Component {
public:
    void fields(Fields& f) override;
    void nextFrame();
    /// Throws when there is no such sprite.
    void setFrame(int index);

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine animate();

    Handle<Image> _image;
    std::vector<Sprite> _sprites;
    float _animationCompleteTime = 1; // seconds for one pass
    bool _loop = true;
    bool _controlManually = false;
    /// Cleared for good when a single pass has ended.
    bool _animate = true;
    int _frameIndex = 0;
};

/// Shrinks its rectangle to the proportions of its image's sprite.
class UIAspectRatioFitter : public Component {
public:
    void calculateAspectRatioFitFrame();
    /// By how much each side was shrunk.
    Vec2 exchangeRate() const { return _exchangeRate; }

private:
    void onEnable() override;

    Vec2 _spriteSize;
    Vec2 _exchangeRate{1};
};

/// Lets a glow waver between half and all of its opacity.
class LightFlicker : public Component {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void onUpdate() override;

    Handle<Image> _light;
    float _flickerSpeed = 1;
    float _initialIntensity = 1;
};

} // namespace ys
