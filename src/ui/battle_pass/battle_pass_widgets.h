#pragma once

#include "engine/tween/tween.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/time/count_down.h"
#include "run/player/move_controller.h"

namespace ys {

class Button;
class RectTransform;
class Text;

/// Opens the pass from the start menu, and shows how long it is until its start or its end.
class UIBattlePassButton : public Behaviour, public ICountDownListener {
public:
    void fields(Fields& f) override;
    void onCountdownTick(const std::string& date) override;
    void onCountdownEnd() override;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void update(BattlePassState state);

    Handle<SceneObject> _parent;
    Handle<Button> _passButton;
    Handle<Text> _statusText, _timeText;
    std::optional<CountDown> _countDown;
};

/// The current pass level, and the score within it.
class BattlePassScoreProgress : public Component {
public:
    void fields(Fields& f) override;

    void setInitData(int displayLevel, int currentValue, int maxValue);
    void updateProgress(float current, int min, int max);
    /// Counts up from 0.
    void updateProgressAnimative(int currentLevel, int currentValue, int maxValue);
    /// Counts up to the full bar, and then shows the next level's number.
    void updateProgressLevelUp(int currentLevel, int nextLevel, int currentValue, int maxValue, Action onComplete);

private:
    void showScore(float value, int maxValue);
    Tween countScore(int level, int from, int to, int maxValue);

    Handle<Text> _levelText, _progressText;
    Handle<RectTransform> _progressImage;
    RoadBoundary _progressBoundary; // the image's x when empty and when full
    Tween _countTween;
};

/// A message that pops up at a point and goes by itself.
class BattlePassToolTip : public Component {
public:
    void fields(Fields& f) override;
    void show(std::string message, const SceneObject& pivotPoint);
    void hide();

private:
    void onEnable() override { _container->setActive(false); }

    Handle<SceneObject> _container;
    Handle<Text> _toolTipText;
    float _lifeTime = 2; // seconds
    Tween _hideTween, _scaleUpTween, _scaleDownTween;
};

} // namespace ys
