/*
 * Lists the stored fields of the types that serve building the game and its levels, and finds the
 * replacement for an object by comparing names with a pair of parallel lists.
 */
#include "framework/data/tool_assets.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(BuildSettingsSO);
REGISTER(PipelineChangerSO);
REGISTER(TemplateSwapDataSO);
REGISTER(TemplateSwapper);
REGISTER(TargetPoint);

void BuildSettingsSO::fields(Fields& f) {
    f("APP_NAME_GLOBAL", APP_NAME_GLOBAL)("APP_NAME_CHINA", APP_NAME_CHINA);
    f("BUNDLE_ID_GLOBAL", BUNDLE_ID_GLOBAL)("BUNDLE_ID_CHINA", BUNDLE_ID_CHINA);
    f("VERSION_GLOBAL", VERSION_GLOBAL)("VERSION_CHINA", VERSION_CHINA);
    f("BUILD_NUMBER_GLOBAL", BUILD_NUMBER_GLOBAL)("BUILD_NUMBER_CHINA", BUILD_NUMBER_CHINA);
    f("DEFINE_GLOBAL", DEFINE_GLOBAL)("DEFINE_CHINA", DEFINE_CHINA);
    f("IGNORE_MEDITATION_GLOBAL", IGNORE_MEDITATION_GLOBAL)("IGNORE_MEDITATION_CHINA", IGNORE_MEDITATION_CHINA);
    f("buildType", buildType);
}

void PipelineChangerSO::fields(Fields& f) {
    f("pathPipelineAssets", pathPipelineAssets);
}

void TemplateSwapDataSO::fields(Fields& f) {
    f("_thingsToSwap", _thingsToSwap)("_swapTo", _swapTo);
}

Template<> TemplateSwapDataSO::getSwapTemplate(const SceneObject& orig) const {
    // "Door (3)" gives the key "Door". Without a space, find returns npos and substr keeps the
    // whole name.
    const std::string key = orig.name().substr(0, orig.name().find(' '));
    // Entries pair up by index, so a surplus in the longer list is ignored. Where a name occurs
    // twice, its first pair wins.
    for (std::size_t i = 0; i < std::min(_thingsToSwap.size(), _swapTo.size()); ++i)
        if (_thingsToSwap[i]->name() == key) return _swapTo[i];
    return {};
}

void TemplateSwapper::fields(Fields& f) {
    f("swapData", swapData);
}

void TargetPoint::fields(Fields& f) {
    f("_ancestor", _ancestor)("_targetName", _targetName);
}

} // namespace ys
