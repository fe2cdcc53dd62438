#pragma once

#include "engine/scene/component.h"

namespace ys {

class UIProgressBar;

/// A progress bar of equal segments, which fill one after the other. A layout on its object arranges them.
class UIPartableProgressBar : public Component {
public:
    void fields(Fields& f) override;

    /// At least one; all start empty.
    void SetProgressBarCount(int count);
    float Progress() const { return _progress; }
    void setProgress(float progress);

private:
    Handle<UIProgressBar> _progressBar; // the first segment, of which the others are copies
    float _progress = 0;
    std::vector<Handle<UIProgressBar>> _progressBars;
};

} // namespace ys
