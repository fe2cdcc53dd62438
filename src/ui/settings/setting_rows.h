#pragma once

#include <functional>

#include "engine/canvas/sprite.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class BaseDataSO;
class Image;

/// The look of the Toggle on its object: a track that changes colour and a knob that bounces to one end.
class CustomToggleUI : public Component {
public:
    void fields(Fields& f) override;
    /// Shows a stored value; the callback is only for the player's changes.
    void setValue(bool isOn);
    void onValueChangedEvent(std::function<void(bool)> action) { _action = std::move(action); }

private:
    void onAwake() override;
    void onToggled(bool isOn);
    void updateUI(bool isOn);

    Handle<Image> _backgroundImage;
    Handle<SceneObject> _indicator, _leftPoint, _rightPoint; // siblings
    Sprite _activeBGSprite, _passiveBGSprite;
    std::function<void(bool)> _action;
    Tween _knobMove;
};

enum class SettingStatus { None, On, Off };
using SoundStatus = SettingStatus;
using HapticStatus = SettingStatus;

/// A row of the settings that switches one saved flag.
class SettingRow : public Behaviour {
public:
    void fields(Fields& f) override;
    /// Shows the saved flag.
    void initialize() { setStatus(isSavedOn() ? SettingStatus::On : SettingStatus::Off); }
    void setStatus(SettingStatus status);
    bool statusAsBool() const { return _status == SettingStatus::On; }

protected:
    virtual bool isSavedOn() const = 0;
    virtual void apply(bool on) = 0;

    Handle<BaseDataSO> _dataSO;
    Handle<CustomToggleUI> _toggle;

private:
    void onStart() override;
    void onToggled(bool on);

    SettingStatus _status = SettingStatus::None;
};

class SoundUI : public SettingRow {
public:
    void fields(Fields& f) override;

private:
    bool isSavedOn() const override;
    void apply(bool on) override;
};

class HapticUI : public SettingRow {
public:
    void fields(Fields& f) override;

private:
    bool isSavedOn() const override;
    void apply(bool on) override;
    void onFocus(bool focused) override;
    void onPause(bool paused) override;
};

} // namespace ys
