#pragma once

#include "run/player/move_controller.h"

namespace ys {

class Image;
class RectTransform;
class Text;

/// A sign with the weapon of this decade, the shadow of the next, and a marker that climbs with the run's year.
class DoorShowcaseController : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { updateInfos(); }
    void onUpdate() override;
    void onGameStateChanged(GameState state);
    void updateInfos();
    void placeMarker();

    Handle<Text> _currentYearText, _nextYearText;
    Handle<RectTransform> _progressImage;
    Handle<Image> _currentImage, _nextImage;
    RoadBoundary _boundaries; // the marker's range
    int _minYear = 0, _maxYear = 0;
    float _currentYear = 0, _targetYear = 0;
};

} // namespace ys
