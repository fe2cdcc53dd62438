#pragma once

#include "engine/scene/component.h"

namespace ys {

class Button;
class Text;

/// The publisher's settings and privacy view. It opens in a loading state, and closing destroys it.
class PrivacyView : public Component {
public:
    void fields(Fields& f) override;
    /// Without a text from the publisher it shows its own.
    void fill(const std::string& text, bool isOnline, const std::string& userId);

private:
    void onAwake() override;

    Handle<SceneObject> _loading, _content, _panel;
    Handle<Text> _text, _userId;
    Handle<Button> _closeButton;
    std::string _offlineText, _onlineText;
};

} // namespace ys
