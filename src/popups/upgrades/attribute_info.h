#pragma once

#include "engine/scene/component.h"

namespace ys {

class GloveSO;
class Image;
class Text;

enum class UnlockItemPopupType { None, FireRate, Power, Range };

/// The three stats that a glove or a weapon adds.
struct ItemStats {
    float fireRate = 0;
    float firePower = 0;
    float fireRange = 0;

    static ItemStats of(GloveSO& glove);
    float operator[](UnlockItemPopupType type) const;
};

/// One row of an offer's comparison: a stat now, and with the offer.
struct UnlockItemPopupAttributeInfo {
    UnlockItemPopupType type = UnlockItemPopupType::None;
    Handle<Text> currentValueText;
    Handle<Text> targetValueText;
    Handle<SceneObject> row; // holds those, the stat's name and the arrow

    void fields(Fields& f);
    void show() const { row->setActive(true); }
    void hide() const { row->setActive(false); }
    /// A better value is green, an equal one white.
    void compare(const ItemStats& current, const ItemStats& target) const;
};

/// Shows the glove that many levels ahead, and compares it with the player's. Does nothing past the last glove.
void presentGlove(int levelsAhead, Handle<Image> image, const std::vector<UnlockItemPopupAttributeInfo>& rows);

} // namespace ys
