/*
 * Extends the hand-arranged level list with drawn levels and composes a drawn level's track on
 * demand. Loading the campaign creates just the recipes; the template is built at the first
 * levelTemplate call and kept until another composed level is asked for.
 */
#include "run/levels/campaign_so.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"

#include <algorithm>

namespace ys {
namespace {

/// Kept so that a level's preload and its load share one template, while memory does not grow with the levels played.
struct LastComposed : System {
    Handle<LevelSO> level;
    Template<> levelTemplate;
};

/// Between them, the hand-arranged levels pass through all surroundings.
[[maybe_unused]] const bool openingChecked = Content::registerKind("data/levels/opening", [](const std::string& name) {
    loadAsset<LevelSO>("levels/opening/" + name)->levelTemplate();
});

} // namespace

REGISTER(ComposedLevelSO);
REGISTER(CampaignSO);

void ComposedLevelSO::fields(Fields& f) {
    LevelSO::fields(f);
    f("composer", composer)("number", recipe.number)("seed", recipe.seed)("plans", recipe.plans);
}

std::string ComposedLevelSO::levelName() const {
    // Drawn levels have no asset path, so number 42 is named "composed_42".
    return assetPath().empty() ? fmt::format("composed_{}", recipe.number) : assetName();
}

Template<> ComposedLevelSO::levelTemplate() {
    auto& last = systemOf<LastComposed>();
    if (last.level != Handle<LevelSO>(this)) {
        // Built before the level is noted: if composing throws, the cache still holds a matching
        // pair.
        last.levelTemplate = templateFromJson(composer->templateText(recipe));
        last.level = this;
    }
    return last.levelTemplate;
}

void CampaignSO::Rule::fields(Fields& f) {
    f("from", from)("every", every)("rest", rest)("levelType", levelType)("plans", plans);
}

void CampaignSO::fields(Fields& f) {
    LevelListSO::fields(f);
    f("composer", _composer)("count", _count)("rules", _rules);
}

void CampaignSO::onLoaded() {
    // With 20 named levels and a count of 100, this draws 21 to 100.
    for (int number = int(levels.size()) + 1; number <= _count; ++number) {
        const auto rule = std::ranges::find_if(_rules, [&](const Rule& rule) {
            // From 10, every 5, rest 0 fits 10, 15, 20 and so on. The test for a positive divisor
            // must precede the remainder.
            return number >= rule.from && rule.every > 0 && number % rule.every == rule.rest;
        });
        if (rule == _rules.end()) throw ContentError(fmt::format("no rule says what level {} is", number));
        auto& level = *_drawnLevels.emplace_back(std::make_unique<ComposedLevelSO>());
        level.levelType = rule->levelType;
        level.composer = _composer;
        // The number is also the seed, so a level gets the same recipe at each load.
        level.recipe = {number, number, rule->plans};
        // The list refers to the level, while _drawnLevels owns it and must keep it.
        levels.push_back(level);
    }
}

} // namespace ys
