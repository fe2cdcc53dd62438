#pragma once

#include "engine/canvas/button.h"

namespace ys {

/// A switch: a click turns it over, and one of two objects shows its state.
class Toggle final : public Button {
public:
    void fields(Fields& f) override;

    bool isOn() const { return _isOn; }
    /// Raises onValueChanged when the value is new.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    Signal<bool> onValueChanged;

private:
    void onAwake() override;

    bool _isOn = false;
    Handle<SceneObject> _graphic, _offGraphic;
};

} // namespace ys
