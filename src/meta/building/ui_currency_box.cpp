/*
 * Creates the cost labels of building areas, moves them and animates their scale. The controller
 * pairs each label with its area and repositions the pairs late in the frame, while the label
 * itself handles text and visibility. Show, Hide and the punch share one tween handle, so a change
 * of visibility replaces a running animation, and a punch is dropped while one runs.
 */
#include "meta/building/ui_currency_box.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "meta/building/building_area.h"

namespace ys {

REGISTER(UICurrencyBox);
REGISTER(UICurrencyBoxController);

void UICurrencyBox::fields(Fields& f) {
    f("_root", _root)("_textObject", _textObject);
}

const std::string& UICurrencyBox::text() const {
    return _textObject->text();
}

void UICurrencyBox::setText(std::string_view text) {
    _textObject->setText(text);
    PunchScale();
}

void UICurrencyBox::PunchScale() {
    if (!_tweener) _tweener = punchScale(object(), Vec3(0.15f), 0.25f);
}

void UICurrencyBox::Show() {
    // A box that is still shrinking counts as hidden here, so it can be called back before its
    // object goes inactive.
    if (object().activeSelf() && !_isHiding) return;
    _isHiding = false;
    object().setActive(true);
    _tweener.rewindAndKill();
    _tweener = tweenScale(*_root, 1.f, 0.25f).from(Vec3(0)).ease(Ease::OutBack);
}

void UICurrencyBox::Hide() {
    if (!object().activeSelf() || _isHiding) return;
    _isHiding = true;
    _tweener.rewindAndKill();
    _tweener = tweenScale(*_root, 0.f, 0.25f).from(Vec3(1)).ease(Ease::OutBack).link(this).onComplete([this] {
        object().setActive(false);
    });
}

void UICurrencyBoxController::fields(Fields& f) {
    f("_currencyBoxPrefab", _currencyBoxPrefab)("_offset", _offset);
}

Handle<UICurrencyBox> UICurrencyBoxController::Create(BuildingArea& area) {
    if (area.CurrencyBox) throw std::logic_error("[UICurrencyBoxController::Create] the area has a box already");
    area.CurrencyBox = instantiate(_currencyBoxPrefab, &object());
    area.CurrencyBox->object().setActive(false);
    _currencyBoxes.emplace_back(area, area.CurrencyBox);
    return area.CurrencyBox;
}

void UICurrencyBoxController::Clear() {
    // The list is emptied before the boxes go, and an area that no longer exists is skipped.
    for (const auto& [area, box] : std::exchange(_currencyBoxes, {})) {
        box->object().destroy();
        if (area) area->CurrencyBox = nullptr;
    }
}

void UICurrencyBoxController::onLateUpdate() {
    const auto camera = Camera::main();
    for (const auto& [area, box] : _currencyBoxes) {
        const Vec3 foot = area->GetPivotOfBuildings();
        const Vec2 bottom = camera->worldToScreenPoint(foot);
        const Vec2 top = camera->worldToScreenPoint(foot + Axis::up * area->GetMaxBuildingHeight());
        // Both ends are projected anew, so the box follows the camera. Between a bottom of 200 and
        // a top of 400, a FakeProgress of 0.5 puts it at 300 plus the offset.
        box->object().setPosition(Vec3(lerp(bottom, top, area->FakeProgress()) + _offset, 0));
    }
}

} // namespace ys
