/*
 * Copies a scene's sky and fog into the shared render settings when the component is enabled,
 * replacing earlier values.
 */
#include "engine/render/render_settings.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(SceneSky);

void SceneSky::fields(Fields& f) {
    f("sky", _sky)("fog", _fog);
}

void SceneSky::onEnable() {
    RenderSettings::current().sky = _sky;
    RenderSettings::current().fog = _fog;
}

} // namespace ys
