#pragma once

#include "engine/scene/template.h"
#include "ui/widgets/ui_toggleable.h"

namespace ys {

class Text;

/// A small label over the settlement: `Create(point)->Builder().SetTitle(name).Show(0.5f)`.
class UIPopover : public UIToggleable {
public:
    void fields(Fields& f) override;

    /// Hides both texts; each setter brings its own back.
    UIPopover& Builder();
    UIPopover& SetTitle(std::string_view title);
    UIPopover& SetBody(std::string_view body);

private:
    Handle<Text> _titleTextObject;
    Handle<Text> _bodyTextObject;
};

/// The layer of popovers.
class UIPopoverController : public Component {
public:
    void fields(Fields& f) override;

    Handle<UIPopover> Create(Vec2 screenPosition);
    void Clear();

private:
    Template<UIPopover> _popoverPrefab;
    std::vector<Handle<UIPopover>> _popovers;
};

} // namespace ys
