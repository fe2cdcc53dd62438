#pragma once

#include "framework/events/behaviour.h"

namespace ys {

// Placeholder: these show nothing. The full-magazine popup sends a never-woken UIFullMagazineToast as its click.
class UIBaseToast : public Behaviour {};
class UIFullMagazineToast : public UIBaseToast {};

} // namespace ys
