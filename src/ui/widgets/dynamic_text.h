#pragma once

#include "engine/scene/component.h"

namespace ys {

class RectTransform;
class Text;

/// Centres a flag and a label side by side.
class DynamicText : public Component {
public:
    void fields(Fields& f) override;
    /// Call it after the label's text has changed.
    void update();

    Handle<Text> textBox;
    Handle<RectTransform> flag;
    float offset = 0.05f; // the gap, as a share of the screen's width
};

} // namespace ys
