/*
 * Registers the theme assets and binds the content keys of those that hold data.
 * BulletDoorValuesSO adds no members, so it is registered but needs no field list of its own.
 */
#include "progress/definitions/theme_assets.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"

namespace ys {

REGISTER(SpriteAtlasSO);
REGISTER(BulletDoorValuesSO);
REGISTER(PortalThemeSO);
REGISTER(RopeBoxThemeSO);
REGISTER(LevelStageSO);

void SpriteAtlasSO::fields(Fields& f) {
    f("bulletDoorValueBoxSprites", bulletDoorValueBoxSprites);
}

void PortalThemeSO::fields(Fields& f) {
    f("meshColor", meshColor)("backdropColor", backdropColor)("portalColor", portalColor);
}

void RopeBoxThemeSO::fields(Fields& f) {
    f("ropeMaterial", ropeMaterial);
}

void LevelStageSO::fields(Fields& f) {
    f("_stageTemplate", _stageTemplate);
}

} // namespace ys
