/*
 * Slides a marker along a scale from the current weapon's year to the next one's. Starting and a
 * change of weapon reset the scale, its icons and its labels, while a change of year only moves
 * the target. The frame update then brings the shown year to that target and places the marker
 * from it.
 */
#include "track/doors/door_showcase_controller.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/weapon_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_state.h"

namespace ys {

REGISTER(DoorShowcaseController);

void DoorShowcaseController::fields(Fields& f) {
    f("_currentYearText", _currentYearText)("_nextYearText", _nextYearText)("_progressImage", _progressImage);
    f("_currentImage", _currentImage)("_nextImage", _nextImage)("_boundaries", _boundaries);
}

void DoorShowcaseController::onEnable() {
    InstantData::addListener(this, [this](int, int year) { _targetYear = float(year); });
    addListener(Events::ON_WEAPON_CHANGED, &DoorShowcaseController::updateInfos);
    addListener(Events::ON_GAME_STATE_CHANGED, &DoorShowcaseController::onGameStateChanged);
}

void DoorShowcaseController::onDisable() {
    if (InstantData::registeredInstance()) InstantData::removeListener(this);
    removeAllListeners();
}

void DoorShowcaseController::onGameStateChanged(GameState state) {
    if (state == GameState::EndGame_Default) object().destroy();
}

void DoorShowcaseController::updateInfos() {
    const WeaponSpan span = GameData::getWeaponDatas(InstantData::year());
    // A scale needs a weapon at both ends; the sign goes before either missing one is read.
    if (!span.weapon || !span.nextWeapon) return object().destroy();
    _targetYear = float(InstantData::year());
    _minYear = span.year;
    _maxYear = span.nextYear;
    _currentYear = float(_minYear);
    _currentImage->setSprite(span.weapon->iconSprite);
    _nextImage->setSprite(span.nextWeapon->maskSprite);
    _currentYearText->setText(toText(_minYear));
    _nextYearText->setText(toText(_maxYear));
    placeMarker();
}

void DoorShowcaseController::onUpdate() {
    constexpr float yearsPerSecond = 10;
    if (_currentYear == _targetYear) return;
    // From 1950 to 1954 takes 0.4 seconds. The minimum lands exactly on the target, so the
    // equality check above can end the work; a lower target is taken at once.
    _currentYear = std::min(_currentYear + yearsPerSecond * Time::delta(), _targetYear);
    placeMarker();
}

void DoorShowcaseController::placeMarker() {
    // Between 1950 and 1960, the year 1954 gives 0.4, which in a range from -100 to 100 is -20.
    const float progress = inverseLerp(float(_minYear), float(_maxYear), _currentYear);
    _progressImage->setAnchoredPosition(
        {lerp(_boundaries.minX, _boundaries.maxX, progress), _progressImage->anchoredPosition().y});
}

} // namespace ys
