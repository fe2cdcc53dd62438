/*
 * Floats signed amounts up the screen from a point in the world. The static showText() finds the
 * manager, and show() picks the template for the kind, projects the point to the screen, creates
 * the text under the canvas and fills it. From there the text rises, fades and destroys itself
 * without the manager.
 */
#include "ui/hud/floating_text_manager.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(UIFloatingText);
REGISTER(FloatingTextManager);

void UIFloatingText::fields(Fields& f) {
    f("_yearText", _yearText)("_positiveColor", _positiveColor)("_negativeColor", _negativeColor);
    f("_additionalText", _additionalText);
}

void UIFloatingText::setData(float value) {
    const Color color = value < 0 ? _negativeColor : _positiveColor;
    // A negative number brings its own sign, so only the plus is added: 5 reads +5.
    _yearText->setText((value < 0 ? "" : "+") + toText(value));
    _yearText->setColor(color);
    if (_additionalText) _additionalText->setColor(color);
}

void UIFloatingText::onStart() {
    tweenMoveY(object(), object().position().y + 500, 1.5f).ease(Ease::Linear);
    // The delay of 0.3 and the fade of 1.2 seconds end together with the rise of 1.5.
    _fade = tweenFade(*getComponent<CanvasGroup>(), 0, 1.2f).delay(0.3f).onComplete([this] { object().destroy(); });
}

void UIFloatingText::onDisable() {
    _fade.kill();
    // Stops the rise; the fade runs on the CanvasGroup and is ended through its own handle.
    killTweens(object());
}

void FloatingData::fields(Fields& f) {
    f("floatingTextType", floatingTextType)("floatingObject", floatingObject);
}

void FloatingTextManager::fields(Fields& f) {
    f("_canvas", _canvas)("_floatingDatas", _floatingDatas);
}

void FloatingTextManager::showText(Vec3 position, float value, FloatingTextType floatingType) {
    const auto manager = registeredInstance();
    if (manager && value != 0) manager->show(position, value, floatingType);
}

void FloatingTextManager::show(Vec3 position, float value, FloatingTextType floatingType) {
    const auto camera = Camera::main();
    if (!camera) return;
    const auto row = std::ranges::find(_floatingDatas, floatingType, &FloatingData::floatingTextType);
    // Content must supply at least one row, since at(0) throws on an empty list.
    const FloatingData& data = row != _floatingDatas.end() ? *row : _floatingDatas.at(0);

    // Texts that come in a burst would otherwise hide each other.
    if (Time::now() - _lastTime < 0.1f) position += _jitter.insideUnitSphere();
    // Drops the depth; the text is placed at z 0.
    const Vec2 point(camera->worldToScreenPoint(position));
    instantiate(data.floatingObject, Vec3(point, 0), {}, _canvas)->setData(value);
    _lastTime = Time::now();
}

} // namespace ys
