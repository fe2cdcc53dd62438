#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "popups/tutorial/tutorial_selectable.h"

namespace ys {

class Button;
class Image;

enum class UITabState { Normal, Active, Locked };

struct UITabStateData {
    UITabState state = UITabState::Normal;
    Handle<SceneObject> targetObject; // shown in that state

    void fields(Fields& f);
};

/// The panel that a tab shows.
class UITabContent : public Component {
public:
    void fields(Fields& f) override;

    Sprite Background() const;
    void setBackground(Sprite sprite);
    Handle<SceneObject> Root() const { return _contentRoot; }

private:
    Handle<Image> _backgroundImage;
    Handle<SceneObject> _contentRoot;
};

/// A tab's button. Its panel is on while it is Active.
class UITab : public Component, public ITutorialSelectable, public PointerClickHandler {
public:
    void fields(Fields& f) override;
    RectTransform& rectTransform() const override;
    void onPointerClick(const PointerEvent&) override;

    UITabState State() const { return _currentState; }
    void setState(UITabState state) { OnStateChanged(std::exchange(_currentState, state), state); }
    Handle<UITabContent> ContentObject() const { return _content; }
    void setContentObject(Handle<UITabContent> content) { _content = content; }
    void destroyWithContent();

    Signal<> onClick;

protected:
    void onEnable() override;
    void onDisable() override;
    virtual void OnStateChanged(UITabState oldState, UITabState newState);
    virtual void OnButtonClick() { onClick(); }
    void showContentFor(UITabState state);

private:
    Handle<Button> _button;
    Handle<UITabContent> _content;
    std::vector<UITabStateData> _stateDatas;
    UITabState _currentState = UITabState::Normal;
};

/// A tab whose card grows while it is Active, in place of state rows.
class UITabCard : public UITab {
public:
    void fields(Fields& f) override;

private:
    void OnStateChanged(UITabState oldState, UITabState newState) override;

    Handle<RectTransform> _rectTransform;
    Tween _tweener;
};

/// A bar of tabs, of which one is Active.
class UITabView : public Component {
public:
    void fields(Fields& f) override;

    void CreateTab(Handle<UITab> tab);
    /// The index is clamped. A missing or Locked tab changes nothing.
    void SelectTab(int index);
    /// With their panels. The selected index stays.
    void DestroyTabs();
    int TabCount() const { return int(_tabs.size()); }
    int SelectedTabIdx() const { return _selectedTabIdx; }
    const std::vector<Handle<UITab>>& Tabs() const { return _tabs; }

    Signal<int, UITab&> onSelectTab;

private:
    void onAwake() override;
    void listenToTab(int index);

    std::vector<Handle<UITab>> _tabs;
    int _selectedTabIdx = 0;
};

} // namespace ys
