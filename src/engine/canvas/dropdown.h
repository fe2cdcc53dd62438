#pragma once

#include "engine/canvas/button.h"

namespace ys {

class Text;

/// Shows one of several texts; a click opens a list of them all, in front of everything else.
class Dropdown final : public Button {
public:
    void fields(Fields& f) override;

    const std::vector<std::string>& options() const { return _options; }
    void setOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int value() const { return _value; }
    /// Raises onValueChanged when the index, kept within the options, is new.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    bool isOpen() const { return _list; }
    void open();
    void close();

    Signal<int> onValueChanged;

private:
    void onAwake() override;
    void onDisable() override;

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Text> _label;
    Handle<SceneObject> _list;
};

} // namespace ys
