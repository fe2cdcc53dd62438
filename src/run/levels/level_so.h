#pragma once

#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

class BaseObjectiveSO;

enum class LevelType { Normal, Bonus, Boss, Calendar };
enum class ObjectiveEndGameType { Default, Empty, WithBoss };

/// What a calendar level starts with, in place of the player's own progress.
struct InitStats {
    void fields(Fields& f);

    bool overrideYear = false;
    int initYear = 0;
    bool overrideGlove = false;
    int initGloveLevel = 0;
};

/// One level: its track, its kind and, for a calendar level, what it asks of the player.
class LevelSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    /// For developers and crash reports.
    virtual std::string levelName() const { return assetName(); }
    virtual bool hasLevelTemplate() const { return bool(levelTemplateRef); }
    /// Its top carries a Level.
    virtual Template<> levelTemplate() { return levelTemplateRef; }

    /// That of its first end-game objective.
    ObjectiveEndGameType EndGameType() const;
    bool hasMultiEndGame() const { return endGameTypes().size() > 1; }
    bool hasBoss() const;

    Template<> levelTemplateRef;
    LevelType levelType = LevelType::Normal;
    InitStats initStats;
    std::vector<Handle<BaseObjectiveSO>> objectives;
    /// The guard that ends a WithBoss level.
    int bossId = 0;

private:
    std::vector<ObjectiveEndGameType> endGameTypes() const;
};

/// All levels. The remote order names them by their position here, from 1.
class LevelListSO : public DataAsset {
public:
    void fields(Fields& f) override;

    Handle<LevelSO> tutorialLevel;
    std::vector<Handle<LevelSO>> levels;
};

} // namespace ys
