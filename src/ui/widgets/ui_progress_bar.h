#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class Image;

/// Progress from 0 to 1, shown as the fill of an image.
class UIProgressBar : public Behaviour {
public:
    void fields(Fields& f) override;

    virtual float Progress() const;
    virtual void setProgress(float progress);

protected:
    Handle<Image> _fillImage;
};

} // namespace ys
