#pragma once

#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

// Data for whoever builds the game and its levels. The running game reads none of it.

namespace ys {

enum class BuildSettingsType { GLOBAL, CHINA };

/// The settings of the two store builds.
class BuildSettingsSO : public DataAsset {
public:
    void fields(Fields& f) override;

    std::string APP_NAME_GLOBAL, APP_NAME_CHINA;
    std::string BUNDLE_ID_GLOBAL, BUNDLE_ID_CHINA;
    std::string VERSION_GLOBAL, VERSION_CHINA;
    int BUILD_NUMBER_GLOBAL = 0, BUILD_NUMBER_CHINA = 0;
    std::string DEFINE_GLOBAL, DEFINE_CHINA;
    std::vector<std::string> IGNORE_MEDITATION_GLOBAL, IGNORE_MEDITATION_CHINA;
    BuildSettingsType buildType = BuildSettingsType::GLOBAL;
};

/// Where the assets of the render pipeline are kept.
class PipelineChangerSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    std::string pathPipelineAssets = "Assets/ResourceFolder/RenderingPipeline";
};

/// Pairs templates with their replacements.
class TemplateSwapDataSO : public DataAsset {
public:
    void fields(Fields& f) override;
    /// The replacement for an object, by its name up to the first space; empty when there is none.
    Template<> getSwapTemplate(const SceneObject& orig) const;

private:
    std::vector<Template<>> _thingsToSwap;
    std::vector<Template<>> _swapTo;
};

/// Marks a tree whose objects are to be swapped.
class TemplateSwapper : public Component {
public:
    void fields(Fields& f) override;

    Handle<TemplateSwapDataSO> swapData;
};

/// A named point of a level.
class TargetPoint : public Component {
public:
    void fields(Fields& f) override;
    Vec3 worldPosition() const { return object().position(); }

private:
    Handle<SceneObject> _ancestor;
    std::string _targetName;
};

} // namespace ys
