/*
 * Lists the texts in view and the objects a tap would reach, from the same canvas items that are
 * drawn and touched. Texts are gathered first, since each button then collects the labels found
 * below it. Both are cut to their clip box and left out when less than one unit remains in either
 * direction.
 */
#include "engine/canvas/interface_query.h"

#include "engine/canvas/canvas_items.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"

namespace ys {
namespace {

constexpr float faintest = 0.02f;

bool isEmpty(const Rect& rect) {
    return rect.width < 1 || rect.height < 1;
}

/// The object that reacts to a tap on `target`, if that is allowed to.
SceneObject* reactorOf(SceneObject* target) {
    for (; target; target = target->parent())
        for (const auto& component : target->components()) {
            // A scroll view is passed over, so empty space inside one does not count as a button.
            if (!component->activeAndEnabled() || dynamic_cast<ScrollView*>(component.get())) continue;
            if (!dynamic_cast<PointerClickHandler*>(component.get()) &&
                !dynamic_cast<PointerDownHandler*>(component.get()))
                continue;
            // The nearest handler decides: if its control is not interactable the tap ends there,
            // and no parent is tried.
            const auto control = target->getComponent<Control>();
            return !control || control->isInteractable() ? target : nullptr;
        }
    return nullptr;
}

} // namespace

InterfaceView queryInterface() {
    // Pending layout changes are applied first, or the rectangles would be out of date.
    Layout::flush();
    const CanvasItems screen = screenItems();
    const auto inView = [&](const CanvasItem& item, const Rect& local) {
        return intersection(boundsOf(local, item.object->worldMatrix()), screen.clips[item.clip].box);
    };

    InterfaceView view;
    // Labels use a copy without the covered items; buttons go through the full list.
    CanvasItems drawn = screen;
    drawn.dropCovered();
    for (const CanvasItem& item : drawn.items) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text || item.alpha * text->alpha() < faintest) continue;
        InterfaceView::Label label{item.object, text->plainText(), inView(item, text->textRect())};
        if (!label.text.empty() && !isEmpty(label.rect)) view.texts.push_back(std::move(label));
    }
    for (const CanvasItem& item : screen.items) {
        SceneObject* reactor = item.target ? reactorOf(item.object) : nullptr;
        // Several items can lead to one reactor, which is listed once, with the first that passes
        // the test below.
        if (!reactor || std::ranges::any_of(view.buttons, [&](const auto& known) { return known.object == reactor; }))
            continue;
        InterfaceView::Target button{reactor, inView(item, item.rect->rect())};
        // A button counts only if the topmost target at its centre leads to the same reactor, so
        // one behind a popup is left out.
        if (isEmpty(button.rect) || reactorOf(screen.topTarget(button.rect.center())) != reactor) continue;
        for (const InterfaceView::Label& label : view.texts)
            if (label.object->isChildOf(*reactor)) button.texts.push_back(label.text);
        view.buttons.push_back(std::move(button));
    }
    return view;
}

} // namespace ys
