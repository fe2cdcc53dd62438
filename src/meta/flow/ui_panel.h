#pragma once

#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "meta/flow/meta_game_state.h"

namespace ys {

class CanvasGroup;

/// A screen or pop-up of the settlement scene, which fades in and out. Without a canvas group it does neither.
class UIPanel : public Behaviour {
public:
    void fields(Fields& f) override;

    /// The state whose screen this is; none for a pop-up.
    virtual std::optional<MetaGameState> shownIn() const { return {}; }

    Tween FadeIn();
    Tween FadeOut();

protected:
    /// A fade-in starts; the panel may be on screen already.
    virtual void OnShow() {}
    /// A fade-out has ended.
    virtual void OnHide() {}

    /// For OnShow: starts the panel's routine, unless that of an earlier showing is still running.
    void startOnce(Routine routine);

    Handle<CanvasGroup> _canvasGroup;
    Tween _canvasTweener;

private:
    RoutineHandle _routine;
};

/// A group of panels, found by their classes.
class PanelControl {
public:
    explicit PanelControl(std::vector<Handle<UIPanel>> panels = {}) : _panels(std::move(panels)) {}

    template <class T>
    Handle<T> GetPanel() const {
        for (const auto& panel : _panels)
            if (const auto match = panel.as<T>()) return match;
        return nullptr;
    }

    /// Gives none, and does nothing, when there is no such panel or it is already switched as asked.
    template <class T>
    Handle<T> TogglePanel(bool show, Tween* fade = nullptr) const {
        const auto panel = GetPanel<T>();
        const bool changes = panel && panel->object().activeSelf() != show;
        const Tween started = !changes ? Tween() : show ? panel->FadeIn() : panel->FadeOut();
        if (fade) *fade = started;
        return changes ? panel : nullptr;
    }

    /// Fades the state's panel in, also when it is still on screen.
    void showPanelOf(MetaGameState state) const;
    void HidePanels() const;
    void HidePanelsImmediately() const;

private:
    std::vector<Handle<UIPanel>> _panels;
};

} // namespace ys
