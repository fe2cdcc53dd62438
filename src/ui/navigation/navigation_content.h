#pragma once

namespace ys {

/// The page behind a tab of the footer.
class INavigationContent {
public:
    virtual void OnContentShow() = 0;
    virtual void OnContentHide() {}

protected:
    ~INavigationContent() = default;
};

} // namespace ys
