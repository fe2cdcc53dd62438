/*
 * Lets the player choose one of several options. A click on the control creates a list from
 * templates, with one row to an option, and places its panel next to the control. A click on a row
 * closes the list and sets the value; a click on the list's own button only closes it. New options
 * or disabling the control close it too, so that no row is left with an index into older options.
 */
#include "engine/canvas/dropdown.h"

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/content/fields.h"
#include "engine/input/screen.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(Dropdown);

namespace {
// With seven options or more, the last visible row is cut in half, which shows that the list
// scrolls.
constexpr float maxRowsShown = 6.5f;
} // namespace

void Dropdown::fields(Fields& f) {
    Button::fields(f);
    f("options", _options)("value", _value)("label", _label);
}

void Dropdown::onAwake() {
    setValueWithoutNotify(_value);
    onClick.add(this, &Dropdown::open);
}

void Dropdown::onDisable() {
    Button::onDisable();
    close();
}

void Dropdown::setOptions(std::vector<std::string> options) {
    close();
    _options = std::move(options);
    setValueWithoutNotify(_value);
}

void Dropdown::setValue(int value) {
    const int before = _value;
    setValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Dropdown::setValueWithoutNotify(int value) {
    // Without options the value is 0 rather than -1. With three options, 5 becomes 2.
    _value = clamp(value, 0, std::max(int(_options.size()) - 1, 0));
    if (_label) _label->setText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::open() {
    if (_list || _options.empty()) return;
    _list = instantiate(Template<>("ui/dropdown/list"));
    _list->getComponent<Button>()->onClick.add(this, &Dropdown::close);
    const auto scroll = _list->getComponentInChildren<ScrollView>();
    const Template<Button> rowTemplate("ui/dropdown/row");
    for (int i = 0; i < int(_options.size()); ++i) {
        const auto row = instantiate(rowTemplate, &scroll->content()->object());
        row->getComponentInChildren<Text>()->setText(_options[i]);
        row->getComponent<Image>()->setEnabled(i == _value);
        row->onClick.add(this, [this, i] {
            // Closed first, so that listeners to the new value find no open list and may change
            // the options.
            close();
            setValue(i);
        });
    }

    // Below the control where there is room, otherwise above it.
    const Rect own = rectTransform().worldRect();
    const float rowHeight = rowTemplate->rectTransform().size().y;
    RectTransform& panel = RectTransform::of(*scroll->object().parent());
    // For a scroll view stretched over its panel, sizeDelta is its size less the panel's: -20
    // means that the frame takes 20.
    const float frame = -scroll->rectTransform().sizeDelta().y;
    const float height = frame + rowHeight * std::min(float(_options.size()), maxRowsShown);
    // Three rows of 40 and a frame of 20 make 140: a control whose bottom is at 200 gets the panel
    // at 60. With its bottom at 100 the panel stands on the control's top edge, or lower where it
    // would stick out of the screen.
    const float bottom = own.y >= height ? own.y - height : std::min(own.max().y, Screen::size().y - height);
    panel.setOffsets({own.x, bottom}, {own.max().x, bottom + height});
    // Comes after the panel has its size, on which the position that centers the chosen row
    // depends.
    scroll->setNormalizedPosition(
        scroll->positionCentring(RectTransform::of(scroll->content()->object().child(_value))));
}

void Dropdown::close() {
    if (!_list) return;
    // Hidden at once, whenever the destruction takes effect. _list is emptied in the same step, so
    // the next click can open a new list.
    _list->setActive(false);
    std::exchange(_list, nullptr)->destroy();
}

} // namespace ys
