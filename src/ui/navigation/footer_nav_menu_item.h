#pragma once

#include "engine/scene/component.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

// Placeholder: only what analytics reads of a footer tab.
class FooterNavMenuItem : public Component {
public:
    const std::string& EventName() const { return _eventName; }
    NavigationMenuType menuType() const { return _menuType; }

private:
    std::string _eventName;
    NavigationMenuType _menuType = NavigationMenuType::Other;
};

} // namespace ys
