/*
 * Fades panels through their canvas group and applies this to whole groups. A panel has a single
 * tween, and each new fade kills the one before, so a fade-in that overtakes a fade-out also keeps
 * it from deactivating the object and calling OnHide.
 */
#include "meta/flow/ui_panel.h"

#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "engine/tween/canvas_tweens.h"

namespace ys {

REGISTER(UIPanel);

constexpr float fadeSeconds = 0.35f;

void UIPanel::fields(Fields& f) {
    f("_canvasGroup", _canvasGroup);
}

Tween UIPanel::FadeIn() {
    if (!_canvasGroup) return {};
    _canvasGroup->interactable = false;
    object().setActive(true);
    // The fade comes first, so that a routine started by OnShow can wait for it.
    _canvasTweener.kill();
    const Tween fade = _canvasTweener =
        tweenFade(*_canvasGroup, 1, fadeSeconds).from(0.f).link(this).onComplete([this] {
            _canvasGroup->interactable = true;
        });
    // OnShow may start another fade and so replace _canvasTweener; the local copy still gives the
    // caller this one.
    OnShow();
    return fade;
}

Tween UIPanel::FadeOut() {
    if (!_canvasGroup) return {};
    _canvasGroup->interactable = false;
    _canvasTweener.kill();
    _canvasTweener = tweenFade(*_canvasGroup, 0, fadeSeconds).from(1.f).link(this).onComplete([this] {
        object().setActive(false);
        OnHide();
    });
    return _canvasTweener;
}

void UIPanel::startOnce(Routine routine) {
    if (!_routine.running()) _routine = start(std::move(routine));
}

// A pop-up's empty optional equals no state, so pop-ups are passed over. Of several panels with
// the same state the first in the list wins.
void PanelControl::showPanelOf(MetaGameState state) const {
    const auto panel = std::ranges::find_if(_panels, [state](const auto& each) { return each->shownIn() == state; });
    if (panel != _panels.end()) (*panel)->FadeIn();
}

void PanelControl::HidePanels() const {
    for (const auto& panel : _panels) panel->FadeOut();
}

void PanelControl::HidePanelsImmediately() const {
    for (const auto& panel : _panels) panel->object().setActive(false);
}

} // namespace ys
