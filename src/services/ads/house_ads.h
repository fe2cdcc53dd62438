#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <optional>

namespace ys {

class Button;
class Graphic;
class Image;
class Text;

/// Shows the game's own advertisements in turn: a picture and two lines each. A tap brings the next.
class HouseAd : public Component {
public:
    struct Creative {
        std::string title, text;
        Sprite picture;
        Color color;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    Action onClicked;

protected:
    void onAwake() override;
    void showNext();

private:
    std::vector<Creative> _creatives;
    Handle<Text> _title, _text;
    Handle<Image> _picture;
    Handle<Graphic> _tinted;
    Handle<Button> _link;
    std::size_t _next = 0;
};

/// The full-screen ad. It counts down in real time; a rewarded one can be skipped before the end.
class AdCard : public HouseAd {
public:
    void fields(Fields& f) override;
    void open(bool isRewarded, float seconds);
    bool isWatched() const { return _elapsed >= _duration; }
    bool isDismissed() const { return _isDismissed; }

private:
    void onAwake() override;
    void onUpdate() override;
    void showProgress();

    Handle<Text> _countdown, _hint;
    Handle<Image> _progress;
    Handle<SceneObject> _timer, _rays, _stage;
    Handle<Button> _skipButton, _closeButton, _collectButton;
    std::string _waitText, _rewardWaitText, _doneText, _rewardDoneText;

    bool _isRewarded = false;
    bool _isDismissed = false;
    float _elapsed = 0, _duration = 0; // seconds
};

/// The strip at the foot of the screen.
class HouseBanner : public HouseAd {
public:
    void fields(Fields& f) override;
    /// An adaptive banner spans the screen.
    void setAdaptive(bool adaptive);
    void setBackground(Color color);
    float height() const { return _height; }

private:
    void onEnable() override;
    Routine rotate();

    Handle<Graphic> _background;
    float _height = 128;     // screen units, with the clear margin above the strip
    float _fixedWidth = 860; // when it is not adaptive
    float _interval = 30;    // real seconds
};

} // namespace ys
