#pragma once

#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace ys {

class Text;

/// A label whose text is a format, such as "Level {0}", that can be filled again and again.
class UIFormatableText : public Component {
public:
    void fields(Fields& f) override;

    /// Becomes both the format and what is shown.
    void SetText(std::string text);
    /// A placeholder without a value stays as it is.
    template <class... Values>
    void SetTextValues(const Values&... values) {
        const std::initializer_list<FormatArg> list{FormatArg(values)...};
        fill({list.begin(), list.size()});
    }

    float alpha() const;
    void setAlpha(float alpha);

protected:
    void onAwake() override { takeDefaults(); }

private:
    void takeDefaults();
    void fill(std::span<const FormatArg> values);

    Handle<Text> _textObject; // by default the one on this object
    std::string _formattedText;
};

} // namespace ys
