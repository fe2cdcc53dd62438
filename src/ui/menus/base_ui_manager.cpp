/*
 * Registers a scene's menus by type and moves between them with a stack. Canvases add themselves
 * on waking; initalize() then puts the first one at the bottom of the stack, which push and pop
 * need, since current() throws on an empty stack. Push and pop run through changeOver, which calls
 * the appearance hooks around a slide or a fade. Presented sheets go through present and dismiss
 * instead, and leave the menu below them active. Show and hide switch a registered canvas without
 * touching the stack.
 */
#include "ui/menus/base_ui_manager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

namespace {
void setSortingOrder(SceneObject& menu, std::size_t order) {
    menu.getOrAddComponent<Canvas>()->setSortingOrder(int(order));
}

// Starts both fades with the same duration but returns just the fade-in, so whatever the caller
// chains, such as its completion callback, hangs on the incoming menu.
Tween crossFade(SceneObject& from, SceneObject& to, float time) {
    tweenFade(*from.getOrAddComponent<CanvasGroup>(), 0, time).from(1.f);
    return tweenFade(*to.getOrAddComponent<CanvasGroup>(), 1, time).from(0.f);
}
} // namespace

template <class MenuType>
void UIBaseMenuCanvas<MenuType>::fields(Fields& f) {
    f("_type", _type);
}

template <class MenuType>
Handle<RectTransform> UIBaseMenuCanvas<MenuType>::menu() const {
    return object().childCount() > 0 ? object().child(0).template getComponent<RectTransform>() : nullptr;
}

template <class MenuType>
void UIBaseMenuCanvas<MenuType>::addItselfToManager(bool isActive) {
    // Without a manager in the scene nothing happens, and the canvas keeps the active state it
    // has.
    if (const auto manager = BaseUIManager<MenuType>::instance()) manager->addUICanvas(*this, isActive);
}

template <class MenuType>
void BaseUIManager<MenuType>::fields(Fields& f) {
    f("_UIContainer", _uiContainer);
}

template <class MenuType>
void BaseUIManager<MenuType>::addUICanvas(MenuCanvas& canvas, bool isActive) {
    // The count before adding is the order: the first canvas gets 0, the third 2. A canvas of a
    // repeated type is replaced in _uiDict, while _uiList keeps both.
    setSortingOrder(canvas.object(), _uiList.size());
    canvas.object().setParent(_uiContainer, false);
    _uiDict[canvas.type()] = canvas;
    _uiList.push_back(canvas);
    canvas.object().setActive(isActive);
    // show() looks the type up in _uiDict, so this has to follow the registration above.
    if (isActive) show(canvas.type());
}

template <class MenuType>
void BaseUIManager<MenuType>::setInitialMenuElement() {
    if (!_activeMenuStack.empty() && current().canvas && current().canvas->menu()) return;
    // Replaces the whole stack with one entry. at(0) throws std::out_of_range if no canvas has
    // registered yet, so the menus must wake before this is called.
    _activeMenuStack = {{PresentationType::Pushed, _uiList.at(0)}};
    if (current().canvas) current().activate();
}

template <class MenuType>
void BaseUIManager<MenuType>::initalize() {
    setInitialMenuElement();
    if (!current().canvas)
        throw std::logic_error(fmt::format("[UIManager::Start] Canvas '{0}' does NOT HAVE UIBaseMenuCanvas component! "
                                           "Add UIBaseMenuCanvas component to the Canvas.",
                                           this->object().name()));
    announceAppearance(current().canvas);
}

template <class MenuType>
void BaseUIManager<MenuType>::show(MenuType type) {
    const auto canvas = registered(type, "show");
    if (!canvas) return;
    // Here the object is switched on before menuWillAppear runs; in changeOver the hook comes
    // first. A hook must not rely on either order.
    canvas->object().setActive(true);
    announceAppearance(canvas);
}

template <class MenuType>
void BaseUIManager<MenuType>::hide(MenuType type) {
    const auto canvas = registered(type, "hide");
    if (!canvas) return;
    canvas->object().setActive(false);
    canvas->menuWillDisappear();
    delayedCall(canvas, 0, [canvas] { canvas->menuDidDisappear(); });
}

template <class MenuType>
void BaseUIManager<MenuType>::push(MenuType type, float time, TransitionType transitionType) {
    // A copy, not a reference: raise() appends to the stack's vector, which may move its elements.
    // It also throws here, before any change, if the stack is empty.
    const CanvasPresentation old = current();
    changeOver(old, raise(type, PresentationType::Pushed), time, transitionType, OperationType::Push, {});
}

template <class MenuType>
void BaseUIManager<MenuType>::pop(float time, TransitionType transitionType, Action onComplete) {
    if (current().presentationType == PresentationType::Presented) return dismiss(time, std::move(onComplete));
    // Taken off first, so that current() in the next line is already the menu to return to.
    // takeTop() throws rather than remove the last entry.
    const CanvasPresentation old = takeTop();
    changeOver(old, current(), time, transitionType, OperationType::Pop, std::move(onComplete));
}

template <class MenuType>
void BaseUIManager<MenuType>::pop(MenuType type, float time, TransitionType transitionType, Action onComplete) {
    const CanvasPresentation old = current();
    if (old.presentationType == PresentationType::Presented) return dismiss(time, std::move(onComplete));
    // Nothing to leave: no transition and no hook runs, but the caller still gets its completion,
    // before pop returns.
    if (_activeMenuStack.size() == 1 || old.canvas->type() == type) {
        if (onComplete) onComplete();
        return;
    }
    // With Game, Shop and Tutorial on the stack, popping to Game takes off two entries, yet the
    // transition runs from Tutorial, because old was copied before the loop. The size test stops
    // at the bottom entry, where takeTop() would throw.
    while (_activeMenuStack.size() > 1 && current().canvas->type() != type) {
        const CanvasPresentation passed = takeTop();
        passed.canvas->menuWillDisappear();
        passed.canvas->menuDidDisappear();
    }
    changeOver(old, current(), time, transitionType, OperationType::Pop, std::move(onComplete));
}

template <class MenuType>
void BaseUIManager<MenuType>::present(MenuType type, float time) {
    // The canvas needs a first child with a RectTransform, as the result of menu() is dereferenced
    // unchecked. A sheet 800 high starts at y 800 and drops to 0.
    RectTransform& sheet = *raise(type, PresentationType::Presented).canvas->menu();
    sheet.setAnchoredPosition({0, sheet.size().y});
    tweenLocalMoveY(sheet.object(), 0, time).ease(Ease::OutBack);
}

template <class MenuType>
void BaseUIManager<MenuType>::dismiss(float time, Action onComplete) {
    // The entry leaves the stack at once, so current() is the menu below while the sheet is still
    // sliding out. The sheet's object stays active until finish runs.
    const CanvasPresentation dismissed = takeTop();
    current().activate();
    const auto finish = [dismissed, onComplete] {
        dismissed.deactivate();
        if (onComplete) onComplete();
    };
    RectTransform& sheet = *dismissed.canvas->menu();
    // With no time to animate, finish runs directly, and onComplete is called before dismiss
    // returns.
    if (time > 0) {
        tweenLocalMoveY(sheet.object(), sheet.size().y, time).ease(Ease::InBack).onComplete(finish);
        return;
    }
    sheet.setAnchoredPosition({0, sheet.size().y});
    finish();
}

template <class MenuType>
auto BaseUIManager<MenuType>::current() const -> const CanvasPresentation& {
    if (_activeMenuStack.empty()) throw std::logic_error("[UIManager] No menu is on the stack.");
    return _activeMenuStack.back();
}

template <class MenuType>
auto BaseUIManager<MenuType>::takeTop() -> CanvasPresentation {
    if (_activeMenuStack.size() < 2) throw std::logic_error("[UIManager] There is no menu to go back to.");
    const CanvasPresentation top = current();
    _activeMenuStack.pop_back();
    return top;
}

template <class MenuType>
auto BaseUIManager<MenuType>::registered(MenuType type, std::string_view operation) const -> Handle<MenuCanvas> {
    const auto found = _uiDict.find(type);
    if (found != _uiDict.end()) return found->second;
    throw std::out_of_range(
        fmt::format("[UIManager::{1}] Type: '{0}' could no be found in dictionary!", enumName(type), operation));
}

template <class MenuType>
auto BaseUIManager<MenuType>::raise(MenuType type, PresentationType presentationType) -> CanvasPresentation {
    const bool pushed = presentationType == PresentationType::Pushed;
    // The lookup comes first, so an unregistered type throws before the stack or any canvas has
    // changed.
    const CanvasPresentation entry{presentationType, registered(type, pushed ? "push" : "present")};
    // The depth before the push is the order: over a single menu the new one gets 1, the next 2.
    setSortingOrder(entry.canvas->object(), _activeMenuStack.size());
    entry.activate();
    _activeMenuStack.push_back(entry);
    return entry;
}

template <class MenuType>
void BaseUIManager<MenuType>::announceAppearance(Handle<MenuCanvas> canvas) {
    canvas->menuWillAppear();
    delayedCall(canvas, 0, [canvas] { canvas->menuDidAppear(); });
}

template <class MenuType>
void BaseUIManager<MenuType>::changeOver(CanvasPresentation from, CanvasPresentation to, float time,
                                         TransitionType transitionType, OperationType operation, Action onComplete) {
    to.canvas->menuWillAppear();
    from.canvas->menuWillDisappear();
    to.activate();

    RectTransform& menu = *to.canvas->menu();
    Tween transition;
    if (transitionType == TransitionType::FadeIn) {
        transition = crossFade(from.canvas->menu()->object(), menu.object(), time);
    } else {
        // Only a push sets a start position: a menu 1080 wide begins at x 1080 and moves to 0. On
        // a pop the returning menu moves from wherever it was left. The outgoing menu is not moved
        // in either case.
        if (operation == OperationType::Push) menu.object().setLocalPosition({menu.size().x, 0, 0});
        transition = tweenLocalMoveX(menu.object(), 0, time).ease(Ease::OutExpo);
    }
    // Both menus stay active until the transition completes; the old one is then told and switched
    // off, and the caller's callback comes last. The entries are captured by value, as the stack
    // may change meanwhile.
    transition.link(from.canvas).onComplete([from, to, onComplete] {
        to.canvas->menuDidAppear();
        from.canvas->menuDidDisappear();
        from.deactivate();
        if (onComplete) onComplete();
    });
}

// The template bodies live in this source file and the header declares these instantiations
// extern, so another menu enum needs its own pair of lines here to link.
template class UIBaseMenuCanvas<UIMenuType>;
template class BaseUIManager<UIMenuType>;
REGISTER(UIManager);
REGISTER(GamePanelBase);

} // namespace ys
