#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class Button;

/// The base of a button in a popup that handles its own click.
class PopupButtonUI : public Behaviour {
public:
    void updateData() {}

protected:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    virtual void onPopupButtonClick() {}

    Handle<Button> _button;
};

/// Opens the settings popup.
class SettingsUI : public PopupButtonUI {
    void onPopupButtonClick() override;
};

/// Springs its object up to full size whenever it appears, in real time.
class PopupEntrance : public Component {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;

    float _fromScale = 0.7f;
    float _delay = 0;       // seconds
    float _duration = 0.3f; // seconds
    Tween _tween;
};

/// A time gate for a popup's action.
struct PopupActionInfo {
    float elapsedTime = 0;          // the time of the last reset
    float requiredTimeInterval = 0; // seconds

    bool isActionAvailable(float currentTime) const { return currentTime - elapsedTime > requiredTimeInterval; }
    void reset(float currentTime) { elapsedTime = currentTime; }
};

} // namespace ys
