#pragma once

#include "ui/navigation/base_navigation_menu_item.h"

namespace ys {

class LayoutElement;
class Text;

/// A tab of the footer. While selected it is wider, lifts its icon and shows its title.
class FooterNavMenuItem : public BaseNavigationMenuItem {
public:
    void fields(Fields& f) override;
    const std::string& EventName() const { return _eventName; }
    std::string toolTipMessage() const override;
    void OnSelected() override;
    void OnFocus() override;
    void OnDeselected() override;

private:
    void onAwake() override;
    void animate(bool selected);

    Handle<LayoutElement> _layoutElement;
    Handle<Image> _iconImageObject;
    Handle<Text> _titleTextObject;
    bool _isLocked = false;
    float _animationDuration = 0.12f; // seconds
    // Of the selected tab.
    float _additionalItemSize = 0;
    float _iconScaleFactor = 1;
    Vec2 _iconOffset;
    std::string _eventName; // for analytics

    Vec2 _initialIconAnchorPosition;
    Vec3 _initialIconScale{1};
    Sequence _sequence;
    Tween _punchTweener;
};

} // namespace ys
