#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class BandDoorController;
class MeshRenderer;

/// A piece of the conveyor beside the road. Its second material scrolls.
class BandConveyor : public Behaviour {
public:
    void fields(Fields& f) override;

protected:
    void onAwake() override;
    void onUpdate() override;

private:
    float _bandSpeed2 = 3; // texture repeats a second
    Handle<MeshRenderer> _meshRenderer;
};

/// The conveyor that carries the magazines which leave the track to the next bullet doors among its descendants. Where
/// a level has several, a magazine goes to the one whose doors come first.
class BandController : public BandConveyor {
public:
    void fields(Fields& f) override;
    void addCarriedObject(Handle<IEvolvable> magazine);
    /// Empty when none lies ahead of it.
    Handle<BandDoorController> findNeareastBandDoorControllerBy(const IEvolvable& magazine) const;

private:
    struct SlideObject {
        Handle<IEvolvable> magazine;
        Handle<BandDoorController> controller;
    };

    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onMagazineToBand(Handle<IEvolvable> magazine);
    Handle<BandDoorController> nearestControllerAfter(float depth) const;
    /// False when its ride is over.
    bool carry(const SlideObject& slide) const;

    float _flowSpeed2 = 40; // units a second
    std::vector<SlideObject> _carriedObjects;
    std::vector<Handle<BandDoorController>> _bandDoorController;
};

} // namespace ys
