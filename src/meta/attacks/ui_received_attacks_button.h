#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

class Button;
class UINotifyBadge;

/// The overview's button for the list of attacks, with a badge that counts the new ones.
class UIReceivedAttacksButton : public Component {
public:
    void fields(Fields& f) override;

    bool IsAnyNew() const;
    void setIsAnyNew(bool isAnyNew);
    const std::string& BadgeText() const;
    void setBadgeText(std::string_view text);

    Signal<> onClick;

private:
    void onAwake() override;

    Handle<Button> _button;
    Handle<UINotifyBadge> _notifyBadge;
};

} // namespace ys
