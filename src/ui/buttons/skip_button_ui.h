#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class Button;
class Image;
class SkipButtonUI;
class Text;

/// The host of a SkipButtonUI: a component above it, and so never the first to go.
class SkipButtonDelegate {
public:
    virtual void onSkipButtonClick(SkipButtonUI& button) = 0;

protected:
    ~SkipButtonDelegate() = default;
};

/// The decline button of a popup, which appears only after a while. Hidden, it keeps its place in the layout.
class SkipButtonUI : public Component {
public:
    void fields(Fields& f) override;

    void initialize(SkipButtonDelegate* delegate) { _delegate = delegate; }
    void showWithDelay(Action onShown = {});
    void activate() { setShown(true); }
    void deactivate() { setShown(false); }
    Handle<Text> text() const { return _text; }

private:
    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;
    void setShown(bool shown);

    Handle<Text> _text;
    float _showDelay = 2; // real seconds

    Handle<Button> _button;
    Handle<Image> _image;
    bool _isImageInitiallyEnabled = false;
    SkipButtonDelegate* _delegate = nullptr;
    Tween _delayTween;
};

} // namespace ys
