#include "ui/menus/ui_level_game_progress.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(UILevelGameProgress);

void UILevelGameProgress::fields(Fields& f) {
    f("_background", _background)("_progressBar", _progressBar)("_progressAnimateSpeed", _progressAnimateSpeed);
}

void UILevelGameProgress::update(float fillRatio) {
    _ratio = fillRatio;
    _progressBar->setEnabled(fillRatio > std::numeric_limits<float>::denorm_min());
}

void UILevelGameProgress::onUpdate() {
    _animatedRatioValue = std::min(_animatedRatioValue + Time::delta() * _progressAnimateSpeed, _ratio);
    RectTransform& bar = _progressBar->rectTransform();
    const float fullWidth = bar.size().x - bar.sizeDelta().x;
    bar.setOffsetMax({-fullWidth * (1 - _animatedRatioValue), bar.offsetMax().y});
}

} // namespace ys
