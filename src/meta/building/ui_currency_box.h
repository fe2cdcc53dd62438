#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace ys {

class BuildingArea;
class Text;

/// The label over an area that says what it still costs.
class UICurrencyBox : public Component {
public:
    void fields(Fields& f) override;

    const std::string& text() const;
    /// Also punches the box.
    void setText(std::string_view text);
    void PunchScale();
    void Show();
    void Hide();

private:
    Handle<SceneObject> _root;
    Handle<Text> _textObject;
    Tween _tweener;
    bool _isHiding = false;
};

/// The layer of cost boxes. Each climbs from the foot of its area to the top as that is built.
class UICurrencyBoxController : public Component {
public:
    void fields(Fields& f) override;

    /// The box starts hidden. Throws when the area has one already.
    Handle<UICurrencyBox> Create(BuildingArea& area);
    void Clear();

private:
    void onLateUpdate() override;

    Template<UICurrencyBox> _currencyBoxPrefab;
    Vec2 _offset; // screen units
    std::vector<std::pair<Handle<BuildingArea>, Handle<UICurrencyBox>>> _currencyBoxes;
};

} // namespace ys
