#pragma once

#include "engine/scene/component.h"
#include "progress/settlement/meta_types.h"

#include <memory>

namespace ys {

struct MagazineSaveData;

/// The model of one bullet of the revolver. Its nose is its +y.
class MetaMagazineBullet : public Component {
public:
    struct MetaMagazineBulletData {
        MetaMagazineBulletType type = MetaMagazineBulletType::None;
        Handle<SceneObject> obj;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    MetaMagazineBulletType BulletType() const { return _bulletType; }
    void setBulletType(MetaMagazineBulletType type) { ToggleObject(_bulletType = type); }
    void ToggleTrail(bool on) { _trailRenderer->setActive(on); }
    // Both show one model and hide the others.
    void ToggleObject(MetaMagazineBulletType type);
    void ToggleObject(const SceneObject& model);
    Handle<SceneObject> GetObjectByType(MetaMagazineBulletType type) const;

    std::shared_ptr<MagazineSaveData> Data;

private:
    void onStart() override { ToggleTrail(false); }

    Handle<SceneObject> _trailRenderer;
    std::vector<MetaMagazineBulletData> _magazineBulletDatas;
    MetaMagazineBulletType _bulletType = MetaMagazineBulletType::None;
};

} // namespace ys
