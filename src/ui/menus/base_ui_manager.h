#pragma once

#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singletons/singleton.h"

namespace ys {

class RectTransform;
class Tween;

enum class UIMenuType { None, Game, Shop, Tutorial };

/// A full-screen menu. Its first child is what transitions move and fade. It registers with the scene's manager, if
/// there is one, and is then off until that shows it.
template <class MenuType>
class UIBaseMenuCanvas : public Behaviour {
public:
    void fields(Fields& f) override;
    MenuType type() const { return _type; }
    /// Empty when it has no child.
    Handle<RectTransform> menu() const;

    virtual void addItselfToManager(bool isActive);
    virtual void menuWillAppear() = 0;
    virtual void menuDidAppear() = 0;
    virtual void menuWillDisappear() = 0;
    virtual void menuDidDisappear() = 0;

protected:
    void onAwake() override { addItselfToManager(false); }

private:
    MenuType _type{};
};

/// The registry of a scene's menus and the stack of those on screen. Times are in seconds. A menu type that was never
/// registered throws, and so does leaving the last entry of the stack.
template <class MenuType>
class BaseUIManager : public BaseSingleton<BaseUIManager<MenuType>> {
public:
    using MenuCanvas = UIBaseMenuCanvas<MenuType>;
    enum class PresentationType { Pushed, Presented };
    enum class TransitionType { Slide, FadeIn };
    enum class OperationType { Push, Pop };

    struct CanvasPresentation {
        PresentationType presentationType = PresentationType::Pushed;
        Handle<MenuCanvas> canvas;

        void activate() const { canvas->object().setActive(true); }
        void deactivate() const { canvas->object().setActive(false); }
    };

    static constexpr float kDefaultTransitionTime = 0.35f;
    static constexpr float kDefaultPresentTransitionTime = 0.35f;
    static constexpr std::string_view UITag = "UIParentTag";

    void fields(Fields& f) override;
    /// A later canvas of the same type replaces the earlier one.
    void addUICanvas(MenuCanvas& canvas, bool isActive);
    /// Starts the stack with the first registered canvas, unless a menu is current.
    void setInitialMenuElement();
    void initalize();

    // These two leave the stack alone. The "did" hook comes with the next frame.
    void show(MenuType type);
    void hide(MenuType type);

    void push(MenuType type, float time = kDefaultTransitionTime,
              TransitionType transitionType = TransitionType::Slide);
    /// A presented menu is dismissed instead.
    void pop(float time = kDefaultTransitionTime, TransitionType transitionType = TransitionType::Slide,
             Action onComplete = {});
    /// Down to the menu of that type, or else to the bottom one.
    void pop(MenuType type, float time = kDefaultTransitionTime, TransitionType transitionType = TransitionType::Slide,
             Action onComplete = {});

    /// Drops a sheet in over the current menu. Neither this nor dismiss() runs a hook.
    void present(MenuType type, float time = kDefaultPresentTransitionTime);
    void dismiss(float time, Action onComplete = {});

protected:
    int executionOrder() const override { return -100; } // wakes before its canvases

private:
    const CanvasPresentation& current() const;
    CanvasPresentation takeTop();
    Handle<MenuCanvas> registered(MenuType type, std::string_view operation) const;
    CanvasPresentation raise(MenuType type, PresentationType presentationType);
    void announceAppearance(Handle<MenuCanvas> canvas);
    void changeOver(CanvasPresentation from, CanvasPresentation to, float time, TransitionType transitionType,
                    OperationType operation, Action onComplete);

    std::vector<Handle<MenuCanvas>> _uiList;
    std::vector<CanvasPresentation> _activeMenuStack; // the last is current
    Handle<SceneObject> _uiContainer;
    std::map<MenuType, Handle<MenuCanvas>> _uiDict;
};

extern template class UIBaseMenuCanvas<UIMenuType>;
extern template class BaseUIManager<UIMenuType>;

class UIManager : public BaseUIManager<UIMenuType> {};

/// A panel that is only switched on and off.
class GamePanelBase : public Component {
public:
    void show() { object().setActive(true); }
    void hide() { object().setActive(false); }
};

} // namespace ys
