/*
 * Seats cartridges in chambers and describes the drum's rings. The drum works out how far one
 * chamber lies from the next, and can lay the chambers out in circles or spin itself once on the
 * band.
 */
#include "track/magazines/magazine_parts.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(MagazineHoleHolder);
REGISTER(MagazineCreator);

void MagazineHoleHolder::fields(Fields& f) {
    f("_holeObject", _holeObject)("_bulletPoint", _bulletPoint)("_targetScale", _targetScale);
}

void MagazineHoleHolder::placeTheBullet(SceneObject& bullet) {
    // The parent comes first because the values below are local to it.
    bullet.setParent(_bulletPoint);
    bullet.setLocalPosition({});
    bullet.setLocalRotation(object().localRotation() * euler(0, 0, 90));
    bullet.setLocalScale(_targetScale);
    ToggleHoleSprite(false);
}

void MagazineLayerData::fields(Fields& f) {
    f("layer", layer)("radius", radius);
}

void MagazineCreator::fields(Fields& f) {
    f("_holeLayers", _holeLayers)("_startToRotate", _startToRotate);
}

MagazineCreator::LayerStep MagazineCreator::getCurrentLayerData(int bulletCount) const {
    // Takes full rings off the count until the rest fits. With rings of 6 and 10, the eighth
    // bullet leaves 2 for the second ring, whose step is 36 degrees. A count beyond all rings
    // gives ring 0 and no angle.
    for (int i = 0; i < int(_holeLayers.size()); ++i) {
        const int holes = _holeLayers[i].layer->childCount();
        if (holes >= bulletCount) return {i, holes > 1 ? 360.f / float(holes) : 0};
        bulletCount -= holes;
    }
    return {};
}

void MagazineCreator::updatePositions() {
    constexpr float faceDepth = -0.85f;
    for (const auto& [layer, radius] : _holeLayers) {
        for (int i = 0; i < layer->childCount(); ++i) {
            const float angle = 2 * pi * float(i) / float(layer->childCount());
            layer->child(i).setLocalPosition({std::cos(angle) * radius, faceDepth, std::sin(angle) * radius});
        }
    }
}

void MagazineCreator::onUpdate() {
    if (_startToRotate) object().rotate({360 * Time::delta(), 0, 0});
}

} // namespace ys
