/*
 * Draws a progress bar and feeds it from the runner's position. UIRunProgress works out the
 * covered share of the track and passes it to the UILevelGameProgress on the same object, which
 * stores it as a target and moves the bar towards it each frame.
 */
#include "ui/menus/ui_level_game_progress.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "track/end_game/finish_line.h"

namespace ys {

REGISTER(UILevelGameProgress);
REGISTER(UIRunProgress);

void UILevelGameProgress::fields(Fields& f) {
    f("_background", _background)("_progressBar", _progressBar)("_progressAnimateSpeed", _progressAnimateSpeed);
}

void UILevelGameProgress::update(float fillRatio) {
    _ratio = fillRatio;
    _progressBar->setEnabled(fillRatio > std::numeric_limits<float>::denorm_min());
}

void UILevelGameProgress::onUpdate() {
    // At speed 0.1 a frame of 0.02 s adds 0.002; the min stops the rise at the target and makes a
    // lower target apply at once.
    _animatedRatioValue = std::min(_animatedRatioValue + Time::delta() * _progressAnimateSpeed, _ratio);
    RectTransform& bar = _progressBar->rectTransform();
    const float fullWidth = bar.size().x - bar.sizeDelta().x;
    // With a full width of 500 and a ratio of 0.25, the right edge is set 375 inwards.
    bar.setOffsetMax({-fullWidth * (1 - _animatedRatioValue), bar.offsetMax().y});
}

void UIRunProgress::fields(Fields& f) {
    f("_container", _container);
}

void UIRunProgress::onUpdate() {
    const bool onTrack = GameManager::gameState() == GameState::GamePlay;
    // Looked up once and then kept for the life of this component.
    if (onTrack && !_finishZ) {
        const auto finish = findObject<FinishLine>(Search::All);
        _finishZ = finish ? finish->object().position().z : 0;
    }
    // The finish is read only on track, where it has been set above; requiring it to be positive
    // also keeps the division below from dividing by zero.
    const bool shown = onTrack && *_finishZ > 0;
    _container->setActive(shown);
    if (!shown) return;
    // Stages lie behind the start; the bar waits for the runner to come back.
    const float depth = GameManager::playerController->object().position().z;
    // At depth 30 of 120 the bar gets 0.25; beyond the finish it stays at 1.
    if (depth >= 0) getComponent<UILevelGameProgress>()->update(clamp01(depth / *_finishZ));
}

} // namespace ys
