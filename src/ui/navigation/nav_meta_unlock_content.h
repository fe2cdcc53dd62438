#pragma once

#include "engine/scene/component.h"
#include "ui/navigation/navigation_content.h"

namespace ys {

class BaseNavigationMenuItem;
class Button;
class Text;

/// The page that says from which level the settlement opens. Once it is open, the page switches itself off.
class NavMetaUnlockContent : public Component, public INavigationContent {
public:
    void fields(Fields& f) override;
    void OnContentShow() override;

private:
    void onStart() override;

    Handle<Text> _unlockedAtText;
    Handle<Button> _goBackButton;
    Handle<BaseNavigationMenuItem> _simulateClick; // the tab that the back button taps
};

} // namespace ys
