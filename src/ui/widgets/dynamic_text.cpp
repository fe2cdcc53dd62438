/*
 * Places a flag and its label as one centred group, using the width that the text takes at its
 * fitted size.
 */
#include "ui/widgets/dynamic_text.h"

#include "engine/content/fields.h"
#include "engine/input/screen.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(DynamicText);

void DynamicText::fields(Fields& f) {
    f("textBox", textBox)("flag", flag)("offset", offset);
}

void DynamicText::update() {
    // Pending layout must settle first, or the fitted size could belong to the old text.
    Layout::flush();
    const float textWidth = textBox->preferredWidth() * textBox->fittedSize() / textBox->fontSize();
    const float halfFlag = flag->sizeDelta().x / 2;
    const Vec3 halfGap = Axis::right * offset * float(Screen::width()) / 2.f;

    // A flag 40 wide beside text 100 wide gives x = -30 here and 20 for the label. Setting
    // positions before translating keeps repeated calls from adding up.
    flag->setAnchoredPosition({halfFlag - textWidth / 2, 0});
    flag->object().translate(-halfGap);
    textBox->rectTransform().setAnchoredPosition({halfFlag, 0});
    textBox->object().translate(halfGap);
}

} // namespace ys
