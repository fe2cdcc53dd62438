#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "ui/navigation/navigation_content.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

class Button;
class Image;
class NavigationToolTip;
class RectTransform;

enum class NavigationMenuState {
    Normal,
    Active,   ///< the selected tab
    Deactive, ///< ignores taps
    Locked,   ///< a tap may show the tooltip
};

/// What the tooltip of a locked tab reads from that tab.
class INavToolTip {
public:
    virtual SceneObject& transform() const = 0;
    virtual Vec3 toolTipOffset() const = 0;
    virtual NavigationMenuType menuType() const = 0;
    virtual std::string toolTipMessage() const = 0;

protected:
    ~INavToolTip() = default;
};

struct NavMenuThemeData {
    NavigationMenuState state = NavigationMenuState::Normal;
    Sprite background;
    Sprite icon;

    void fields(Fields& f);
};

/// A tab with a look for each state, a badge for news and, optionally, a page that slides in from the right.
class BaseNavigationMenuItem : public Behaviour, public INavToolTip {
public:
    static constexpr float TRANSITION_DURATION = 0.15f; // seconds

    void fields(Fields& f) override;
    SceneObject& transform() const override { return object(); }
    Vec3 toolTipOffset() const override;
    NavigationMenuType menuType() const override { return _menuType; }
    std::string toolTipMessage() const override { return _lockedToolTip; }

    NavigationMenuState State() const { return _state; }
    void setState(NavigationMenuState state) { OnStateChanged(_state = state); }
    Handle<INavigationContent> navigationContent() const { return _navigationContent; }

    virtual void OnButtonClicked();
    virtual void OnSelected() { setStateUnlessLocked(NavigationMenuState::Active); }
    /// It was tapped while selected.
    virtual void OnFocus() {}
    virtual void OnDeselected() { setStateUnlessLocked(NavigationMenuState::Normal); }
    virtual void ShowImmediately();
    virtual void HideImmediately();
    /// These two give the slide; an empty tween without a page.
    virtual Tween ShowContent();
    virtual Tween HideContent();
    void updateNotifyStatus();

    Action onClick;

protected:
    void onAwake() override;
    void onEnable() override;
    void onStart() override { updateNotifyStatus(); }
    void onDisable() override;
    virtual void OnStateChanged(NavigationMenuState state) { SetTheme(GetThemeData(state)); }

private:
    /// Throws for a state without a row.
    const NavMenuThemeData& GetThemeData(NavigationMenuState state) const;
    void SetTheme(const NavMenuThemeData& theme);
    void setStateUnlessLocked(NavigationMenuState state);
    Tween slidePage(float fromX, float toX);
    void closePage();

    NavigationMenuType _menuType = NavigationMenuType::Other;
    bool _hasReachLevelToolTip = false;
    std::string _lockedToolTip;
    Handle<NavigationToolTip> _tooltip;
    Vec3 _toolTipOffset; // on a screen of 1440 x 2960
    Handle<Button> _button;
    Handle<Image> _backgroundImage, _iconImage;
    Handle<SceneObject> _notifyIcon;
    Handle<RectTransform> _contentTransform;
    std::vector<NavMenuThemeData> _themeDatas;
    NavigationMenuState _state = NavigationMenuState::Normal;
    Handle<INavigationContent> _navigationContent;
};

} // namespace ys
