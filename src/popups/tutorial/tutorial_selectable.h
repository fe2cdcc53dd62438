#pragma once

namespace ys {

class RectTransform;

/// An element of the interface that a tutorial step can uncover.
class ITutorialSelectable {
public:
    virtual bool active() const { return _active; }
    virtual void setActive(bool active) { _active = active; }
    virtual RectTransform& rectTransform() const = 0;

protected:
    ~ITutorialSelectable() = default;

private:
    bool _active = false;
};

// Marks by which a step finds one particular element.
class IEquipButtonSelectable : public ITutorialSelectable {};
class ILevelUpButtonSelectable : public ITutorialSelectable {};
class IPlayerStatsSelectable : public ITutorialSelectable {};

} // namespace ys
