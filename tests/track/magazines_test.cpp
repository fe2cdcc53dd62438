/*
 * Checks how magazines fill with bullets, when they leave for the band, and how protectors and
 * thieves keep them from filling. The fixture lays one prop at z 30 and listens for the event that
 * sends a magazine off, noting its count at that moment. The length of sentCounts therefore tells
 * how often something left, and its values how full it was. Other tests read the level data itself
 * and check the protectors and magazines laid there.
 */
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "platform/json.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/magazine_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/levels/level_composer.h"
#include "run/levels/segment_so.h"
#include "run/ultimates/ultimate_manager.h"
#include "support/prop_fixture.h"
#include "track/magazines/magazine_object.h"
#include "track/magazines/magazine_protector_controller.h"
#include "track/magazines/rolling_bullets_prop.h"
#include "track/mobility/thief.h"

#include <map>
#include <set>

namespace ys {
namespace {

class Magazines : public PropTest {
protected:
    // The text in with is put between braces here, so callers pass bare JSON members. Doubled
    // braces are fmt's way to write a single one.
    void load(std::string_view prop, std::string_view with = "", float y = 0) {
        loadProps(fmt::format(R"({{"extends": "track/{}", "position": [0, {}, 30], "with": {{{}}}}})", prop, y, with));
        // The listener can be added only after loadProps, which brings the object that owns it.
        EventBus::add(Events::ON_MAGAZINE_TO_BAND, *findObjectNamed("Listener"),
                      [this](Handle<IEvolvable> sent) { sentCounts.push_back(sent->collectedCount()); });
    }
    // The search runs again at each call. There must be a magazine in the scene, as the result is
    // dereferenced unchecked.
    static MagazineObject& magazine() { return *findObject<MagazineObject>(); }

    std::vector<int> sentCounts;
};

TEST_F(Magazines, EveryLevelHasTheHolesThatItsRowPromisesAndLeavesWhenTheyAreFilled) {
    load("magazine", R"("fill": "Rate", "rate": 0.25)");
    EXPECT_EQ(magazine().collectedCount(), 2); // 1.5 of 6 goes to the even neighbour
    for (int level = 0; level <= GameData::maxMagazineLevel(); ++level) {
        const int holes = GameData::getMagazineSOBy(level)->holeCount;
        ASSERT_EQ(magazine().capacity(), holes);
        // This leaves one hole open: at the first level 6 - 2 - 1 = 3 shots. Of the next two, one
        // fills the magazine and the other is surplus, which must neither raise the count nor send
        // it twice.
        shootAt(0, 30, holes - magazine().collectedCount() - 1);
        EXPECT_EQ(int(sentCounts.size()), level);
        shootAt(0, 30, 2);
        ASSERT_EQ(int(sentCounts.size()), level + 1);
        EXPECT_EQ(sentCounts.back(), holes);
        InventoryManager::upgradeMagazineLevel();
        step(2);
    }
}

TEST_F(Magazines, PowerCountsOnTheLabelButEachBulletFillsOneHole) {
    load("magazine");
    UltimateManager::globalPowerFactor = 2;
    shootAt(0, 30, 4);
    // Four bullets of double power count 8, held at the 6 that the magazine can take. They fill
    // four holes, though, so it stays. The 2.9 that follows fills the two holes left, and it goes
    // with 6.
    EXPECT_EQ(magazine().collectedCount(), 6);
    EXPECT_TRUE(sentCounts.empty());
    magazine().onShootItem(2.9f, AttackType::Default);
    EXPECT_EQ(sentCounts, std::vector{6});
}

TEST_F(Magazines, APassedOneLeavesWithNoMoreThanItsHolesHold) {
    load("magazine", R"("value": 50)");
    startRun();
    setRunnerX(4);
    runTo(35);
    EXPECT_EQ(sentCounts, std::vector{6});
}

TEST_F(Magazines, AnUntouchedOneOutOfReachStaysBehind) {
    load("magazine", "", 3);
    // At a height of 3 the magazine is beyond the runner's touch, and with nothing collected it is
    // put away unsent.
    startRun();
    runTo(35);
    EXPECT_TRUE(sentCounts.empty());
    EXPECT_FALSE(magazine().isActive());
}

TEST_F(Magazines, AHiddenOneRisesExactlyToItsPlace) {
    loadProps(R"({"extends": "track/magazines/hidden", "position": [3, 0, 60]})");
    EXPECT_EQ(magazine().object().position().y, -6);
    startRun();
    runTo(40);
    // The comparison is exact, so the rise has to end on the very place, not just close to it.
    EXPECT_EQ(magazine().object().position(), Vec3(3, 0, 60));
}

TEST_F(Magazines, ThievesKeepItEmptyUntilTheyAreDead) {
    load("magazines/stolen");
    startRun();
    runTo(14);
    magazine().onShootItem(3, AttackType::Default);
    EXPECT_EQ(magazine().collectedCount(), 0);
    EXPECT_GT(magazine().object().position().z, 30);

    for (const auto& thief : findObjects<Thief>()) {
        thief->health = 1;
        shootAt(thief->object().position().x, thief->object().position().z);
        // A dead thief may already be destroyed, so an empty handle counts as dead too.
        ASSERT_TRUE(!thief || thief->isDead);
    }
    const float stoppedAt = magazine().object().position().z;
    // The count is read again, as bullets meant for the thieves may have changed it. What matters
    // is that the next shot adds one.
    const int count = magazine().collectedCount();
    shootAt(0, stoppedAt);
    EXPECT_EQ(magazine().collectedCount(), count + 1);
    EXPECT_EQ(magazine().object().position().z, stoppedAt);
}

// The protected magazines that the levels lay hold what the remote keys say; the rope box holds ten.
TEST_F(Magazines, TheLevelsProtectorsTakeTheirHealthFromTheRemoteKeys) {
    // The three values differ from one another and from the rope box's 10, so a protector that
    // reads the wrong key is caught.
    remote("magazine_protected_box_health_integer", "7");
    remote("magazine_protected_box_ice_integer", "9");
    remote("magazine_protected_shield_health_integer", "11");
    const std::map<std::string_view, float> healthOf{
        {"BoxProtector", 7}, {"RopeBoxProtector", 10}, {"IceProtector", 9}, {"ShieldProtector", 11}};
    loadProps(R"({"name": "Road"})");
    const auto composer = loadAsset<LevelComposerSO>("levels/composer");
    float z = 0;
    for (const char* name : {"crates", "tied_up", "force_fields", "cold_store", "fan_out"}) {
        const auto segment = loadAsset<SegmentSO>(fmt::format("levels/segments/bands/{}", name));
        // The segments are laid 200 apart, the first at 200, so that they keep clear of one
        // another.
        instantiate(templateFromJson(composer->templateText(*segment)), Vec3(0, 0, z += 200));
    }
    step(2);

    std::set<std::string_view> kinds;
    for (const auto& protector : findObjects<MagazineProtectorController>())
        for (const auto& [kind, health] : healthOf)
            if (isKindOf(*protector, kind)) {
                kinds.insert(kind);
                EXPECT_EQ(protector->health(), health) << kind << " at " << protector->object().position().z;
            }
    // Without this, a kind that none of the segments holds would pass unchecked.
    EXPECT_EQ(kinds.size(), healthOf.size());
}

// Protectors hold ten to twenty-five hits, more than a runner can spare for all of them. So the open magazines of a
// band must do without: full, they make all but one of the row's fifteen door bullets, and the hits on its doors as the
// runner comes make the last. A protector broken open is to spare.
TEST_F(Magazines, ABandsOpenMagazinesFillItsRowWithoutTheProtectedOnes) {
    constexpr int rowDoorBullets = 15, magazineBullets = 5;
    loadProps(R"({"name": "Road"})");
    const int holes = GameData::getMagazineSOBy(0)->holeCount;
    const auto protectedPiece = [](const PieceSO& piece) { return piece.with.json().contains("protector"); };
    int checked = 0;
    for (const std::string& name : Content::list("data/levels/segments/bands")) {
        const auto segment = loadAsset<SegmentSO>("levels/segments/bands/" + name);
        int open = 0;
        bool anyProtected = false;
        for (const SegmentProp& prop : segment->props) {
            const PieceSO& piece = *prop.pieces.front();
            // A protector may be named on the prop or on any of its pieces, and either one closes
            // the whole prop. Whether it is a magazine is judged by its first piece.
            const bool guarded =
                prop.with.json().contains("protector") ||
                std::ranges::any_of(prop.pieces, [&](const auto& each) { return protectedPiece(*each); });
            anyProtected |= guarded;
            open += piece.templateName == "track/magazine" && !guarded;
        }
        if (!anyProtected) continue;
        ++checked;
        // With six holes, 14 * 5 = 70 bullets take twelve open magazines: eleven would hold 66.
        EXPECT_GE(open * holes, (rowDoorBullets - 1) * magazineBullets) << name << " has " << open << " open magazines";
    }
    EXPECT_GE(checked, 4);
}

TEST_F(Magazines, AreaDamageBreaksAShieldOnlyOnce) {
    load("magazine", R"("protector": "Shield")");
    int breaks = 0;
    findObject<MagazineProtectorController>()->addSubscribe(&magazine(), [&] { ++breaks; });
    const auto field = findObjectNamed("Field")->getComponent<IShootableItem>();
    // Any one of these blows exceeds what the shield can bear, and the later two strike a field
    // that is already broken. They must not report a second break.
    for (int i = 0; i < 3; ++i) field->onShootItem(15, AttackType::Default);
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(magazine().isActive());
}

// The text in more follows the protector's name directly, so it has to begin with a comma. PrintTo
// makes GoogleTest show the kind in its messages.
struct ProtectorCase {
    std::string kind;
    int shots;
    std::string more;

    std::string with() const { return fmt::format(R"("protector": "{}"{})", kind, more); }
    friend void PrintTo(const ProtectorCase& protector, std::ostream* out) { *out << protector.kind; }
};
class MagazineProtectors : public Magazines, public testing::WithParamInterface<ProtectorCase> {};

TEST_P(MagazineProtectors, TakeOneHealthABulletAndThenFreeTheMagazine) {
    load("magazine", GetParam().with());
    // With a factor of 3, a protector that counted power would break too early. It loses one
    // health a bullet, and the bullet that breaks it isn't passed on, so the magazine starts at 0.
    // The next bullet adds 3, because the factor does count there.
    UltimateManager::globalPowerFactor = 3;
    shootAt(0, 30, GetParam().shots - 1);
    EXPECT_FALSE(magazine().isActive());
    shootAt(0, 30);
    EXPECT_TRUE(magazine().isActive());
    EXPECT_EQ(magazine().collectedCount(), 0);
    shootAt(0, 30);
    EXPECT_EQ(magazine().collectedCount(), 3);
    // The fragments need time to vanish; ten seconds later neither the pieces nor the rope ends
    // may be left.
    stepSeconds(10);
    EXPECT_FALSE(findObjectNamed("Pieces"));
    EXPECT_FALSE(findObjectNamed("RopeEnd(Clone)"));
}

TEST_P(MagazineProtectors, CostTheRunnerAYearAndKeepTheMagazine) {
    load("magazine", GetParam().with());
    startRun();
    runTo(36);
    EXPECT_EQ(penalties, std::vector{1});
    EXPECT_TRUE(sentCounts.empty());
}

// Box, Ice and RopeBox use the health they come with, so a changed default must be changed here
// too. The shield is given its 7 in the text.
INSTANTIATE_TEST_SUITE_P(Kinds, MagazineProtectors,
                         testing::Values(ProtectorCase{"Box", 10}, ProtectorCase{"Ice", 25},
                                         ProtectorCase{"RopeBox", 10},
                                         ProtectorCase{"Shield", 7, R"(, "customHealth": true, "health": 7)"}));

TEST_F(Magazines, TheRollWindsOneBulletInFourHitsAndLeavesOnlyOnce) {
    load("rolling_bullets");
    const auto roll = findObject<RollingBulletsProp>();
    shootAt(0, 31, 7);
    // Seven hits at four a bullet wind one bullet and leave three hits over. The blow of 100 is
    // worth far more than the roll holds, but it leaves once, with 12.
    EXPECT_EQ(roll->collectedCount(), 1);
    roll->onShootItem(100, AttackType::Default);
    stepSeconds(8);
    EXPECT_EQ(sentCounts, std::vector{12});
}

TEST_F(Magazines, AnUnwoundRollStaysOnTheRoad) {
    load("rolling_bullets");
    startRun();
    runTo(45);
    EXPECT_TRUE(sentCounts.empty());
}

} // namespace
} // namespace ys
