#pragma once

#include "ui/fly_in/pop_in_boxes.h"

namespace ys {

class MetaSO;

/// The settlement's currency, as a pop-in box. It ignores changes while it is on screen.
class UIMetaBox : public UIPopInBox {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void onEnable() override;

    Handle<MetaSO> _metaSo;
};

} // namespace ys
