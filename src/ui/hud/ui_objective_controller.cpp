/*
 * Builds one row per objective of the current calendar level whenever the status event asks for
 * the list, and lets the rows reread their objectives on the update event. The rows are clones of
 * a template that stays inactive in the scene.
 */
#include "ui/hud/ui_objective_controller.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "progress/calendar/calendar_data_so.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_so.h"

namespace ys {

REGISTER(UIObjectiveListItem);
REGISTER(UIObjectiveController);

void UIObjectiveListItem::fields(Fields& f) {
    f("_title", _title)("_checkBox", _checkBox);
}

void UIObjectiveListItem::setData(Handle<BaseObjectiveSO> objective) {
    _objective = objective;
    update();
}

// Sets both looks in full, so it can be repeated for the same row.
void UIObjectiveListItem::update() {
    const bool done = _objective->isCompleted();
    _title->setText(_objective->Title());
    _title->strikethrough = done;
    _title->setAlpha(done ? 0.6f : 1);
    _checkBox->object().setActive(done);
}

void UIObjectiveController::fields(Fields& f) {
    f("_container", _container)("_listParent", _listParent)("_listItem", _listItem);
}

void UIObjectiveController::onAwake() {
    BaseSingleton::onAwake();
    _container->setActive(false);
    _listItem->object().setActive(false);
}

void UIObjectiveController::onEnable() {
    addListener(Events::ON_OBJECTIVE_STATUS, &UIObjectiveController::onObjectiveStatus);
    addListener(Events::ON_OBJECTIVE_UPDATE, [this] {
        for (const auto& row : _createdList) row->update();
    });
}

void UIObjectiveController::onObjectiveStatus(bool shown) {
    _container->setActive(shown);
    if (!shown) return;
    // The list is emptied before its rows are destroyed, and they go at once, so the layout
    // rebuild below measures only the new ones.
    for (const auto& row : std::exchange(_createdList, {})) row->object().destroyImmediately();
    for (const auto& objective : LevelManager::calendarLevelData()->levelSO->objectives) {
        const auto row = instantiate(_listItem, _listParent);
        // The template was switched off in onAwake, so its clone has to be switched on.
        row->object().setActive(true);
        row->setData(objective);
        _createdList.push_back(row);
    }
    Layout::rebuildNow(*_listParent);
}

} // namespace ys
