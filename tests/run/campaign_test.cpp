#include "engine/content/content.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "platform/json.h"
#include "progress/calendar/calendar_manager.h"
#include "progress/definitions/game_data.h"
#include "run/levels/campaign_so.h"
#include "support/run_fixture.h"
#include "track/pickups/settlement_pickups.h"

#include <map>
#include <set>

namespace ys {
namespace {

using Prop = LevelLayout::Prop;

class Campaign : public RunTest {
protected:
    Campaign() {
        boot();
        waitForMenu();
        const auto list = loadAsset<LevelListSO>("levels/list");
        levels = list->levels;
        levels.insert(levels.begin(), list->tutorialLevel);
    }

    static LevelLayout layoutOf(Handle<LevelSO> level) { return level.as<ComposedLevelSO>()->layout(); }

    /// By number.
    std::vector<Handle<LevelSO>> levels;
};

bool areAbreast(const Prop& a, const Prop& b) {
    return a.z + a.piece->span[0] < b.z + b.piece->span[1] && b.z + b.piece->span[0] < a.z + a.piece->span[1];
}

bool covers(const Prop& prop, float x, float width) {
    return std::abs(prop.x - x) < (prop.piece->width + width) / 2;
}

bool hasWayPast(const Prop& hazard, const LevelLayout& layout) {
    constexpr float wayWidth = 1.6f; // twice the runner
    for (float x = -4; x <= 4; x += 0.25f) {
        const auto blocks = [&](const Prop& prop) {
            return prop.piece->role == PieceSO::Role::Hazard && areAbreast(prop, hazard) && covers(prop, x, wayWidth);
        };
        if (std::ranges::none_of(layout.props, blocks)) return true;
    }
    return false;
}

void findFaults(const LevelLayout& layout, std::set<std::string>& faults) {
    const float spawnZ = std::max(GameData::petSpawnPoint().z, GameData::dualDoorSpawnPosition().z);
    if (layout.length < 250 || layout.length > 500) faults.insert(fmt::format("a length of {}", layout.length));
    for (const Prop& prop : layout.props) {
        const std::string name = prop.piece->assetName();
        if (prop.z + prop.piece->span[0] < spawnZ + 10) faults.insert(name + " crowds the spawn points");
        if (!hasWayPast(prop, layout)) faults.insert("no way past " + name);
        if (name != "showcase" && std::abs(prop.x) + prop.piece->width / 2 > 5.4f)
            faults.insert(name + " is off the road");
        if (name.ends_with("magazine") && std::ranges::none_of(layout.props, [&](const Prop& band) {
                return band.piece->assetName().ends_with("_band") && band.z >= prop.z + 30 && band.z < prop.z + 110;
            }))
            faults.insert(name + " has no bullet doors");
        for (const Prop& other : layout.props)
            if (&other < &prop && areAbreast(prop, other) && covers(prop, other.x, other.piece->width))
                faults.insert(name + " overlaps " + other.piece->assetName());
    }
}

TEST_F(Campaign, EveryLevelIsLaidOutSoundly) {
    ASSERT_EQ(levels.size(), 682u);
    const auto days = loadAsset<CalendarLevelListSO>("calendar/default")->list;
    ASSERT_GE(days.size(), 31u);
    levels.insert(levels.end(), days.begin(), days.end());
    std::set<std::string> faults;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto known = faults;
        findFaults(layoutOf(levels[index]), faults);
        for (const auto& fault : faults) EXPECT_TRUE(known.contains(fault)) << fault << ", first in entry " << index;
    }
}

TEST_F(Campaign, EveryPieceAppearsByLevel60AndKeepsAppearing) {
    for (const auto& [first, last] : {std::pair{0, 60}, {61, 260}, {261, 460}, {461, 681}}) {
        std::set<std::string> seen;
        for (int number = first; number <= last; ++number)
            for (const Prop& prop : layoutOf(levels[number]).props) seen.insert(prop.piece->assetName());
        for (const std::string& piece : Content::list("data/levels/pieces"))
            EXPECT_TRUE(seen.contains(piece)) << piece << " is not in the levels " << first << " to " << last;
    }
}

/// What a player takes for something new: a piece, less the variants that look and play like another, plus what
/// dresses it (a door's protector, a boss of its own, a glass pad, a gate's stage).
std::set<std::string> thingsOf(const Prop& prop) {
    static const std::map<std::string, std::string> alike{
        {"cash_row", "cash"}, {"sliding_rate", "sliding_year"}, {"long_band", "short_band"}, {"file", "horde"}};
    std::string name = prop.piece->assetName();
    if (const auto found = alike.find(name); found != alike.end()) name = found->second;
    const Json& with = prop.with.json();
    std::set<std::string> things;
    if (with.contains("protector") && prop.piece->role == PieceSO::Role::Door)
        things.insert(with["protector"].get<std::string>() + " protector");
    if (name == "boss") name += fmt::format(" {}", with.value("id", 0));
    if (name == "bonus_gate") name += " " + with.value("stage", std::string("treasure"));
    if (with.value("glass", false)) name += " of glass";
    things.insert(name);
    return things;
}

/// The settlement's bullets stand in the gaps of every level, and its rocket at the end, but the game brings them out:
/// the bullets once the settlement has opened, the rocket on the levels of its schedule, beside whatever else is new.
std::set<std::string> thingsOf(const LevelLayout& layout) {
    std::set<std::string> things;
    for (const Prop& prop : layout.props)
        if (prop.piece->assetName() != "bullet_spot" && prop.piece->assetName() != "rocket_spot")
            things.merge(thingsOf(prop));
    return things;
}

/// What the game brings out by itself on a level: the dual-weapon door once, and the settlement's bullets from the
/// level on which the settlement opens.
std::set<std::string> givenOn(int number) {
    std::set<std::string> given;
    if (number == RemoteService::getInt(RemoteKeys::double_shoot_rewarded_popup_level_first_integer, 4))
        given.insert("dual_door");
    if (number >= RemoteService::getInt(RemoteKeys::meta_level_first_integer, 4)) given.insert("bullet_spot");
    return given;
}

TEST_F(Campaign, EachOfTheFirstTwentyLevelsBringsInOneNewThing) {
    std::set<std::string> seen = thingsOf(layoutOf(levels[0]));
    for (int number = 1; number <= 20; ++number) {
        std::vector<std::string> given, fresh;
        std::ranges::set_difference(givenOn(number), seen, std::back_inserter(given));
        seen.insert(given.begin(), given.end());
        std::ranges::set_difference(thingsOf(layoutOf(levels[number])), seen, std::back_inserter(fresh));
        seen.insert(fresh.begin(), fresh.end());
        // Where the game brings in things of its own, the track brings in nothing else.
        EXPECT_EQ(fresh.size(), given.empty() ? 1u : 0u)
            << "level " << number << " brings in " << fmt::format("{}", fmt::join(fresh, ", "));
        if (number != 3) continue;
        for (const char* piece : {"magazine", "short_band"})
            EXPECT_TRUE(seen.contains(piece)) << piece << " comes too late";
    }
}

/// The level list comes from the remote configuration and is shuffled past its first levels, so that any level may
/// be played when the rocket's schedule is due: each needs one place for the rocket, and only one.
TEST_F(Campaign, EveryLevelHasOnePlaceForTheSettlementsRocket) {
    std::map<std::string, bool> holds; // by piece
    for (int number = 1; number < std::ssize(levels); ++number) {
        int places = 0;
        for (const Prop& prop : layoutOf(levels[number]).props) {
            const auto [known, fresh] = holds.try_emplace(prop.piece->assetName());
            if (fresh)
                known->second =
                    bool(Template<>(prop.piece->templateName)->getComponentInChildren<RocketPlacementHolder>());
            places += known->second;
        }
        EXPECT_EQ(places, 1) << "level " << number;
    }
}

TEST_F(Campaign, BossAndBonusLevelsTakeTurnsAndHoldWhatTheyPromise) {
    for (int number = 1; number < std::ssize(levels); ++number) {
        const auto layout = layoutOf(levels[number]);
        const auto holds = [&](std::string_view kind) {
            return std::ranges::any_of(layout.segments, [&](const auto& segment) { return segment->kind == kind; });
        };
        EXPECT_EQ(levels[number]->levelType == LevelType::Boss, number % 10 == 5) << number;
        EXPECT_EQ(levels[number]->levelType == LevelType::Bonus, number % 10 == 0) << number;
        EXPECT_EQ(holds("boss"), number % 10 == 5) << number;
        EXPECT_EQ(holds("gate"), number % 10 == 0) << number;
    }
}

/// Each level played builds its own template. Once the next one replaces it, nothing of it may stay behind, or a long
/// launch grows with every level. Levels 22 to 100 meet every piece and build its template for good; answers how many
/// objects 101 to 180 leave behind.
int objectsLeftByLaterLevels(const std::vector<Handle<LevelSO>>& levels) {
    const auto build = [&](int first, int last) {
        for (int number = first; number <= last; ++number) levels[number]->levelTemplate();
        levels[21]->levelTemplate(); // so that the same one is kept afterwards
    };
    build(22, 100);
    const int alive = Object::aliveCount();
    build(101, 180);
    return Object::aliveCount() - alive;
}

TEST_F(Campaign, BuildingALevelLeavesNothingBehind) {
    EXPECT_EQ(objectsLeftByLaterLevels(levels), 0);
}

/// A data asset written in place in a template that every level's track extends, many times over, stands at a new
/// place in each level: it must still be read only once.
TEST_F(Campaign, AnAssetWrittenInPlaceInATrackTemplateIsReadOnce) {
    const std::string road = "templates/surroundings/road";
    const std::string original = Content::document(road).text();
    Content::provide("templates/test/road", original);
    Content::provide(road, R"({"extends": "test/road", "children": [{"name": "Sway", "Animator": {"controller": {
        "type": "AnimatorController", "states": {"still": {"clip": {"length": 1, "tracks": {}}}}}}}]})");
    EXPECT_EQ(objectsLeftByLaterLevels(levels), 0);
    Content::provide(road, original);
}

} // namespace
} // namespace ys
