#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/juice/juice_box.h"

namespace ys {

class Text;

/// A count that hops for attention for as long as it is shown.
class UINotifyBadge : public Component {
public:
    void fields(Fields& f) override;

    const std::string& text() const;
    void setText(std::string_view text);
    /// One hop.
    void testAnimation();

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;

    Handle<Text> _textObject;
    bool _enableAnimation = false;
    HarmonicScaleDownAnimation _animationInfo;
    float _animationStartDelay = 1; // real seconds
    Vec3 _initialScale{1};
    std::optional<Vec3> _restPosition; // while it is hopping
    Tween _tween;
    RoutineHandle _pulse;
};

} // namespace ys
