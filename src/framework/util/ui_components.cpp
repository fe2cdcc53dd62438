/*
 * Holds small canvas components that fit, animate or flicker interface elements. BaseUI measures
 * its rectangle and, if allowed, scales it to the screen; UIAnimator steps through sprites by a
 * routine or by calls to nextFrame. UIAspectRatioFitter trims one side of its rectangle when
 * enabled, and LightFlicker sets an image's opacity on each update.
 */
#include "framework/util/ui_components.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/noise.h"
#include "engine/core/time.h"
#include "framework/util/constants.h"
#include "platform/log.h"

namespace ys {

namespace {
// Scenes may name these screen-fitting components; they do nothing.
class SSMaster : public Component {};
class GameScaleFixer : public Component {};
} // namespace

REGISTER(SSMaster);
REGISTER(GameScaleFixer);
REGISTER(BaseUI);

REGISTER(UIAnimator);
REGISTER(UIAspectRatioFitter);
REGISTER(LightFlicker);

void BaseUI::fields(Fields& f) {
    f("_recalculateAvailable", _recalculateAvailable);
}

void BaseUI::onAwake() {
    _initialUISize = RectTransform::of(object()).size();
}

void BaseUI::onStart() {
    // Measured again, so that scaling starts from the size the rectangle has now and not the one
    // it had on waking.
    _initialUISize = RectTransform::of(object()).size();
    initialize();
}

void BaseUI::initialize() {
    if (!_recalculateAvailable) return;
    // Working from the stored initial size keeps repeated calls from scaling the result again.
    _uiSize = recalculateSize(_initialUISize);
    RectTransform::of(object()).setSize(_uiSize);
}

Vec2 BaseUI::recalculateSize(Vec2 size) {
    // The smaller ratio keeps the proportions and fits both directions: on 1080 by 2400 the ratios
    // are 1 and 1.25, so the size stays as it is.
    return size * std::min(AppConstants::RES_HEIGHT_CHANGE_RATIO(), AppConstants::RES_WIDTH_CHANGE_RATIO());
}

void UIAnimator::fields(Fields& f) {
    f("_image", _image)("_sprites", _sprites)("_animationCompleteTime", _animationCompleteTime);
    f("_loop", _loop)("_controlManually", _controlManually)("_animate", _animate);
}

void UIAnimator::onEnable() {
    _frameIndex = 0;
    if (!_image || _sprites.empty()) return;
    if (_controlManually)
        setFrame(0);
    else
        start(animate());
}

// Four sprites and a time of 1 give each 0.25 seconds. The last one gets its full share before a
// single pass ends. The routine keeps its own index, apart from the one nextFrame advances.
Routine UIAnimator::animate() {
    const int count = int(_sprites.size());
    for (int index = 0; _animate; index = (index + 1) % count) {
        setFrame(index);
        co_await seconds(_animationCompleteTime / float(count));
        if (!_loop && index == count - 1) _animate = false;
    }
}

void UIAnimator::nextFrame() {
    if (_sprites.empty()) return;
    _frameIndex = (_frameIndex + 1) % int(_sprites.size());
    setFrame(_frameIndex);
}

void UIAnimator::setFrame(int index) {
    // The cast turns a negative index into a huge one, so one comparison catches both ends.
    if (std::size_t(index) >= _sprites.size())
        throw std::out_of_range(fmt::format("[UIAnimator::setFrame(int _)] index:{0} is out of bounds.", index));
    _image->setSprite(_sprites[index]);
}

void UIAspectRatioFitter::onEnable() {
    // On a button the image is looked up with its children included; elsewhere it must be on the
    // object itself.
    const auto image = getComponent<Button>() ? getComponentInChildren<Image>() : getComponent<Image>();
    if (!image || !image->sprite())
        return Log::warning("[UIAspectRatioFitter::Start] image is not active: {}", object().name());
    _spriteSize = image->sprite().size();
    calculateAspectRatioFitFrame();
}

void UIAspectRatioFitter::calculateAspectRatioFitFrame() {
    RectTransform& rect = RectTransform::of(object());
    const float textureAspectRatio = _spriteSize.x / _spriteSize.y;
    const float rectAspectRatio = rect.size().x / rect.size().y;
    // Near-equal proportions are left alone. Written as a negation, the test also returns when a
    // ratio is not a number, as with a rectangle of size 0 by 0.
    if (!(std::abs(textureAspectRatio - rectAspectRatio) >= 0.01f)) return;
    // The side that is too long shrinks, never the other one grows. A square sprite in a 200 by
    // 100 rectangle has ratios 1 and 2, so the width is multiplied by 0.5 and becomes 100.
    const int axis = textureAspectRatio < rectAspectRatio ? 0 : 1;
    _exchangeRate[axis] = axis == 0 ? textureAspectRatio / rectAspectRatio : rectAspectRatio / textureAspectRatio;
    rect.setSize(axis, rect.size()[axis] * _exchangeRate[axis]);
}

void LightFlicker::fields(Fields& f) {
    f("_light", _light)("_flickerSpeed", _flickerSpeed);
}

void LightFlicker::onStart() {
    if (!_light) _light = getComponent<Image>();
    _initialIntensity = _light->alpha();
}

void LightFlicker::onUpdate() {
    const float at = Time::now() * _flickerSpeed;
    // The opacity is worked out from the initial one each time, so it cannot drift. A noise value
    // of 0.5 gives three quarters of it.
    if (_light) _light->setAlpha(_initialIntensity * lerp(0.5f, 1.f, perlinNoise(at, at)));
}

} // namespace ys
