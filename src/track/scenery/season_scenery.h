#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progress/season/season_manager.h"

namespace ys {

class MeshRenderer;
class Sky;

/// Gives a level the surroundings and the sky of the season.
class SeasonEnvironment : public Component {
public:
    struct SeasonEnvironmentData {
        void fields(Fields& f);

        SeasonType season = SeasonType::None;
        Template<> environmentTemplate;
        Handle<Sky> skybox;
    };

    void fields(Fields& f) override;
    void Initialize();
    void ResetEnvironment();
    /// The first entry of that season, or null.
    const SeasonEnvironmentData* GetEnvironmentDataByType(SeasonType seasonType) const;

private:
    void onStart() override { Initialize(); }

    Handle<Sky> _defaultSkybox;
    std::vector<SeasonEnvironmentData> _datas;
    Handle<SceneObject> _environmentObject;
};

/// Shows in one season only.
class SeasonObject : public Component {
public:
    enum class HideType { Active, Mesh };

    void fields(Fields& f) override;
    void Refresh();

private:
    void onStart() override;

    SeasonType _seasonType = SeasonType::None;
    HideType _hideType = HideType::Active;
    bool _autoRefreshOnStart = true;
    Handle<MeshRenderer> _meshRenderer;
};

} // namespace ys
