#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ys {

class CurrencyChestObject;
class EndGameWall;
class MeshRenderer;
class RemoteConfigSO;

/// How many chests stand in a row of chests.
enum class WallArrayType { Triple, Single };

/// Builds the end game's rows of walls and chests, a piece every tenth of a second. There are more rows, with higher
/// numbers, for every end-game weapon that was won.
class EndGameTools : public Component {
public:
    void fields(Fields& f) override;
    /// `onComplete` is called once the settings are read, long before the rows stand.
    void init(const Action& onComplete);
    /// Where the marker of the best score stands, in the wall parent's axes.
    Vec3 getBestPointBy(int index) const;

private:
    Routine buildRows(float step);
    Routine buildWallRow(float depth, int orderIndex, int value, float step);
    void placeChest(Vec3 position, int orderIndex, float health);
    int rowValue(int orderIndex) const;

    Handle<RemoteConfigSO> _remoteConfig;
    Template<EndGameWall> _wallTemplate;
    Template<CurrencyChestObject> _metaCurrencyTemplate;
    Handle<SceneObject> _wallParent;
    float _startOffsetZ = 0;
    float _cubeHorizontalDistance = 0;
    float _cubeHorizontalDistanceForChest = 4.5f;
    float _startBestOffsetZ = 0;
    float _cubeBestHorizontalDistance = 0;
    float _currencyChestHealthFactor = 1.5f;

    float _cubeVerticalDistance = 0; // between rows
    int _rowCount = 0;
    float _wallIncremental = 0;
    float _levelFactor = 1;
    int _firstIndexMetaCurrencyChest = 0;
    int _metaCurrencyChestInterval = 0;
    WallArrayType _currencyChestOrderTriple = WallArrayType::Single;
};

/// The top of the default end game: has its rows built and marks the best score.
class EndGameDefaultController : public Component {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;

    Handle<EndGameTools> _endGameTools;
    Handle<SceneObject> _bestPanelObject;
};

/// Stretches the end game's ground from its parent to beyond the last row, and puts the prize's platform there.
class ModifyEndGameSpline : public Component {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void pave(int stretches);

    Handle<RemoteConfigSO> _remoteConfig;
    Handle<SceneObject> _endgamePlatform;
    float _distanceBetweenWalls = 20;
    /// Laid on the ground from row to row, in these colours by turns. As modelled it is 20 long.
    Template<MeshRenderer> _pavingTemplate;
    std::vector<Color> _pavingColors;
};

/// Makes its object's spline a straight of 150 units.
class ModifySpline : public Component {
    void onStart() override;
};

} // namespace ys
