/*
 * Spreads one progress value over a row of segments, the first of which is permanent and serves as
 * the model for the rest.
 */
#include "meta/widgets/ui_partable_progress_bar.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "ui/widgets/ui_progress_bar.h"

namespace ys {

REGISTER(UIPartableProgressBar);

void UIPartableProgressBar::fields(Fields& f) {
    f("_progressBar", _progressBar);
}

void UIPartableProgressBar::SetProgressBarCount(int count) {
    for (const auto& segment : _progressBars)
        if (segment != _progressBar) segment->object().destroyImmediately();
    // Emptied before it is copied, so the copies start empty too.
    _progressBar->setProgress(0);
    _progressBars = {_progressBar};
    for (int i = 1; i < count; ++i) _progressBars.push_back(instantiate(_progressBar, &object()));
}

void UIPartableProgressBar::setProgress(float progress) {
    _progress = progress;
    const int count = int(_progressBars.size());
    // With three segments, 0.5 becomes 1.5 segments: they get 1, 0.5 and 0.
    for (int i = 0; i < count; ++i) _progressBars[i]->setProgress(clamp01(progress * float(count) - float(i)));
}

} // namespace ys
