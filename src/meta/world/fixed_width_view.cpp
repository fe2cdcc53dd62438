#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace ys {

/// Opens the virtual camera beside it as far as keeps the same width in view, however tall the screen is.
class FixedWidthView : public Component {
public:
    void fields(Fields& f) override { f("_horizontalAngle", _horizontalAngle); }

private:
    void onUpdate() override {
        const float halfHeight = std::tan(glm::radians(_horizontalAngle) / 2) / Camera::screenAspect();
        getComponent<VirtualCamera>()->fieldOfView = 2 * glm::degrees(std::atan(halfHeight));
    }

    float _horizontalAngle = 24; // degrees
};

REGISTER(FixedWidthView);

} // namespace ys
