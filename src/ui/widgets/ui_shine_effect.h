#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class Image;

/// A shine that glides across an element again and again. Its way is measured from the element's own local position,
/// so the shine is the element's sibling, or the element sits at its parent's origin.
class UIShineEffect : public Component {
public:
    void fields(Fields& f) override;

    void playGlideAnimation();
    void stopGlideAnimation();
    void debug_StartGlideAnimation();

    Handle<Image> shineImage;
    float duration = 0.5f; // seconds of one glide
    float delay = 0;       // seconds before each glide

private:
    void onAwake() override;
    void onStart() override;
    void onResized();

    bool _automaticallyStartGlide = false;
    Sequence _sequence;
    bool _initialized = false;
};

} // namespace ys
