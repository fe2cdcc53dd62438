/*
 * Stores no progress of its own: the image's fill amount is the single source, for reading as well
 * as writing.
 */
#include "ui/widgets/ui_progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(UIProgressBar);

void UIProgressBar::fields(Fields& f) {
    f("_fillImage", _fillImage);
}

float UIProgressBar::Progress() const {
    return _fillImage->fillAmount();
}

void UIProgressBar::setProgress(float progress) {
    _fillImage->setFillAmount(progress);
}

} // namespace ys
