#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Translates the label of its object at the first update. Without a key of its own, the label's text is the key.
class TextLocalization : public Component {
public:
    void fields(Fields& f) override;
    void updateLocalizationKey(std::string_view key);

private:
    void onStart() override;

    std::string _localizationKey;
};

} // namespace ys
