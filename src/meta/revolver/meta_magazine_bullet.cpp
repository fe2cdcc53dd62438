/*
 * Shows one of several models kept under the same bullet, chosen either by type or by the model
 * itself.
 */
#include "meta/revolver/meta_magazine_bullet.h"

#include "engine/content/fields.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(MetaMagazineBullet);

void MetaMagazineBullet::MetaMagazineBulletData::fields(Fields& f) {
    f("type", type)("obj", obj);
}

void MetaMagazineBullet::fields(Fields& f) {
    f("_trailRenderer", _trailRenderer)("_magazineBulletDatas", _magazineBulletDatas);
}

void MetaMagazineBullet::ToggleObject(MetaMagazineBulletType type) {
    // A type without a row hides all the models.
    for (const auto& row : _magazineBulletDatas) row.obj->setActive(row.type == type);
}

// Compares objects, not types, and leaves BulletType as it was, unlike setBulletType.
void MetaMagazineBullet::ToggleObject(const SceneObject& model) {
    for (const auto& row : _magazineBulletDatas) row.obj->setActive(row.obj.get() == &model);
}

Handle<SceneObject> MetaMagazineBullet::GetObjectByType(MetaMagazineBulletType type) const {
    const auto* row = findBy(_magazineBulletDatas, &MetaMagazineBulletData::type, type);
    // Null when no row has this type, so callers have to check.
    return row ? row->obj : nullptr;
}

} // namespace ys
