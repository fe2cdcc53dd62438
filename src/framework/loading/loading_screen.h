#pragma once

#include "engine/content/data_asset.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class CanvasGroup;
class Image;
class Text;
enum class LoadingScreenType;
enum class SeasonType;

class TipsSO : public DataAsset {
public:
    void fields(Fields& f) override;

    std::vector<std::string> list;
};

/// Covers the game while a scene loads, with a progress bar and a tip.
class LoadingScreen : public Behaviour {
public:
    void fields(Fields& f) override;

    bool serves(LoadingScreenType type, SeasonType season) const;

    bool EnableProgress() const { return _enableProgress; }
    virtual void setEnableProgress(bool enable);
    float Progress() const { return _progress; }
    /// Limited to 0..1; the bar and the number follow.
    void setProgress(float progress);

    // Without a canvas group these two switch at once, and give no tween.
    Tween FadeIn();
    Tween FadeOut();
    void SetActive(bool toggle);

protected:
    virtual void OnProgressChanged(float oldValue, float newValue);

    Handle<SceneObject> _progressBar;
    bool _enableProgress = false;

private:
    void onEnable() override;
    void onUpdate() override;
    Tween fade(float from, float to);
    void showPercentage(float fraction);

    LoadingScreenType _type{};
    bool _enableSeasonTheme = false;
    SeasonType _seasonType{};
    Handle<TipsSO> _tipsSo;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _progressImage;
    Handle<Text> _progressText;
    Handle<Text> _tipsText;
    /// Turns for as long as the screen is up.
    Handle<SceneObject> _spinner;
    float _spinSpeed = 240;           // degrees a second, clockwise
    float _progressDuration = 0.25f;  // seconds
    float _transitionDuration = 0.5f; // seconds

    Tween _transitionTweener, _progressImageTweener, _progressTextTweener;
    float _progress = 0;
    /// The fraction that the label shows.
    float _fakeProgress = 0;
};

/// The screen between levels: its bar is always there, and jumps at every update.
class MiniLoadingScreen : public LoadingScreen {
public:
    void setEnableProgress(bool enable) override { _enableProgress = enable; }

private:
    void OnProgressChanged(float oldValue, float newValue) override;

    Tween _punchTweener;
};

} // namespace ys
