#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"

namespace ys {

class Text;

enum class FloatingTextType { None, Year, Money, Star, Meta };

/// A signed amount that rises, fades and then destroys itself. Its object needs a CanvasGroup.
class UIFloatingText : public Component {
public:
    void fields(Fields& f) override;
    void setData(float value);

private:
    void onStart() override;
    void onDisable() override;

    Handle<Text> _yearText;
    Color _positiveColor, _negativeColor;
    Handle<Text> _additionalText;
    Tween _fade;
};

struct FloatingData {
    FloatingTextType floatingTextType = FloatingTextType::None;
    Template<UIFloatingText> floatingObject;

    void fields(Fields& f);
};

/// Shows what the player gains or loses, over the place in the world where it happened.
class FloatingTextManager : public BaseSingleton<FloatingTextManager> {
public:
    /// Shows nothing for 0, or in a scene without a manager.
    static void showText(Vec3 position, float value, FloatingTextType floatingType);

    void fields(Fields& f) override;

private:
    void show(Vec3 position, float value, FloatingTextType floatingType);

    Handle<SceneObject> _canvas;
    std::vector<FloatingData> _floatingDatas; // the first row stands in for a kind without one
    float _lastTime = -1;                     // game time of the last text
    RandomGenerator _jitter;
};

} // namespace ys
