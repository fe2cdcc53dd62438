#pragma once

#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "ui/juice/juice_box.h"

namespace ys {

class BuildingArea;
class Material;
class MeshRenderer;

/// A renderer with the materials that it wears while it is not locked.
struct RendererMaterialData {
    Handle<MeshRenderer> renderer;
    std::vector<std::shared_ptr<Material>> materials;

    void fields(Fields& f);
};

/// Anything that stands on a building area. While that is locked, it wears the settlement's locked material.
class BuildingAreaProp : public Behaviour {
public:
    void fields(Fields& f) override;
    virtual void InitializeBindings(BuildingArea& area);

    bool IsLocked() const { return _isLocked; }
    void setIsLocked(bool locked);
    void Refresh();

    virtual void unlock() { Jump(); }
    void Jump();
    void ScaleUp();
    // These two give way to an animation that is running.
    void PunchScaleOld();
    void PunchScale();
    virtual Routine WaitForAnimations();

    Handle<BuildingArea> ParentArea;

protected:
    void onAwake() override;
    virtual std::vector<RendererMaterialData> GetRendererMaterialDatas() const;

    /// A field, so that the copy of a locked prop still knows its own materials.
    std::vector<RendererMaterialData> _rendererDatas;

private:
    bool _enableAnimations = true;
    WobbleAnimation _wobbleAnimation;
    Vec3 _initialScale{1};
    Tween _tweener;
    bool _isLocked = false;
};

/// A prop in the shape of a weapon.
class WeaponProp : public BuildingAreaProp {};

/// A prop that fills with colour from the ground up as its area is built.
class Building : public BuildingAreaProp {
public:
    void fields(Fields& f) override;

    /// The look follows on a spring.
    void SetMaterialProgress(float progress) { _progress = progress; }
    void spawnBuildingPropUnlockVFX();
    void playEmissionEffect();
    void playMeshPulseEffect();
    Routine WaitForAnimations() override;

    Vec3 centerOfBuilding() const;
    Vec3 topOfBuilding() const;
    float WorldHeight() const { return Height / object().localScale().y; }

    float Height = 0; // of its bounds, when it woke

private:
    void onAwake() override;
    void onUpdate() override;
    void InitializeMaterials();
    void setOnMaterials(std::string_view property, float value);
    MeshRenderer& renderer() const { return *_rendererDatas.at(0).renderer; }

    float _animationDuration = 1; // seconds of the flash
    Ease _emissionAnimation = Ease::InCubic;
    Tween _emissionSequence;
    float _progress = 0;
    float _shownProgress = 0;
    float _progressVelocity = 0;
};

} // namespace ys
