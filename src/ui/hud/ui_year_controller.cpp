/*
 * Moves a displayed year step by step toward a target year, and keeps the label over a target on
 * the screen. Binding sets both years alike, so no count runs until updateTheYears changes the
 * target.
 */
#include "ui/hud/ui_year_controller.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "progress/stats/instant_data.h"

namespace ys {

REGISTER(UIYearController);

void UIYearController::fields(Fields& f) {
    f("_yearText", _yearText);
}

void UIYearController::bindScreenTarget(Handle<SceneObject> target) {
    _currentYears = _targetYears = InstantData::year();
    _screenTarget = target;
    _yearText->setText(toText(_currentYears));
}

void UIYearController::update() {
    if (!Camera::main()) return;
    if (const int gap = _targetYears - _currentYears; gap != 0) {
        // A gap of 250 closes by tens down to 100, then by ones: 15 steps and 100 more. Downwards
        // it is one a step, whatever the gap.
        _currentYears += gap > 100 ? 10 : gap > 0 ? 1 : -1;
        _yearText->setText(toText(_currentYears));
    }
    follow();
}

void UIYearController::follow() {
    const auto camera = Camera::main();
    if (camera && _screenTarget)
        object().setPosition(Vec3(Vec2(camera->worldToScreenPoint(_screenTarget->position())), 0));
}

} // namespace ys
