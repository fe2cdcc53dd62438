#pragma once

#include "run/levels/level_composer.h"

namespace ys {

/// A level whose track is composed when it is about to be played.
class ComposedLevelSO : public LevelSO {
public:
    void fields(Fields& f) override;
    std::string levelName() const override;
    bool hasLevelTemplate() const override { return true; }
    Template<> levelTemplate() override;
    LevelLayout layout() const { return composer->compose(recipe); }

    Handle<LevelComposerSO> composer;
    LevelRecipe recipe;
};

/// The game's level list: the hand-arranged levels that it names, and then drawn ones up to `count`.
class CampaignSO : public LevelListSO {
public:
    void fields(Fields& f) override;

private:
    /// Levels whose number leaves `rest` when divided by `every`, from the level `from` on. The first that fits holds.
    struct Rule {
        void fields(Fields& f);

        int from = 0;
        int every = 1;
        int rest = 0;
        LevelType levelType = LevelType::Normal;
        std::vector<LevelPlan> plans;
    };

    void onLoaded() override;

    Handle<LevelComposerSO> _composer;
    int _count = 0;
    std::vector<Rule> _rules;
    std::vector<std::unique_ptr<ComposedLevelSO>> _drawnLevels;
};

} // namespace ys
