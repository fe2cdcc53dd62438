#pragma once

#include "engine/canvas/control.h"

namespace ys {

class Text;

enum class InputContent { Any, Integer, Decimal };

/// One line of typed text. A click gives it the keyboard; Return, Escape or a touch elsewhere ends the editing.
class InputField final : public Control, public PointerClickHandler {
public:
    InputField() { pressedScale = 1; }
    void fields(Fields& f) override;
    void onPointerClick(const PointerEvent&) override { activate(); }

    const std::string& text() const { return _text; }
    /// Raises onValueChanged when the text is new.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    void activate();
    void deactivate();

    InputContent content = InputContent::Any;
    /// 0 is no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

private:
    void onEnable() override { show(); }
    void onDisable() override;
    void onUpdate() override;
    bool accepts(const std::string& text) const;
    bool touchedElsewhere() const;
    void show();

    std::string _text;
    Handle<Text> _label;
    Handle<SceneObject> _placeholder;
    Handle<RectTransform> _caret;
    bool _focused = false;
};

} // namespace ys
