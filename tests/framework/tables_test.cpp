/*
 * Guards the fixed tables of event names, remote keys, sounds and crash keys against accidental
 * edits. Most checks read the header as text and collect name and value pairs with a regular
 * expression, because the source spelling of a constant cannot be compared at run time. A constant
 * written in another form than the pattern expects is not counted, so the totals also catch a
 * change of layout.
 */
#include "engine/core/enums.h"
#include "framework/audio/audio_fx.h"
#include "framework/crash/crash_report_proxy.h"
#include "platform/files.h"
#include "platform/project_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace ys {
namespace {

/// Identifier to text of every constant that `pattern` finds in a source file.
std::map<std::string, std::string> constants(const char* path, const std::regex& pattern, std::string_view until = {}) {
    std::string source = Files::read(projectFolder() + "/" + path).value();
    // The marker must occur in the file: without it find returns npos, and resizing to that
    // throws.
    if (!until.empty()) source.resize(source.find(until));
    std::map<std::string, std::string> found;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), pattern); match != std::sregex_iterator();
         ++match)
        EXPECT_TRUE(found.emplace((*match)[1], (*match)[2]).second) << (*match)[1];
    return found;
}

// Names whose text is not the same as the identifier. The tests list these exceptions in full, so
// a new mismatch fails.
std::set<std::string> differing(const std::map<std::string, std::string>& table) {
    std::set<std::string> names;
    for (const auto& [name, text] : table)
        if (name != text) names.insert(name);
    return names;
}

TEST(FixedTables, HoldTheirCountsAndEachTextOnce) {
    const auto events = constants("src/framework/events/events.h",
                                  std::regex(R"re(EventName<[^>]*>+ (\w+)\{"(\w+)"\})re"), "The framework's own");
    EXPECT_EQ(events.size(), 107);
    EXPECT_EQ(differing(events),
              (std::set<std::string>{"LEVEL_END_STARTED", "ON_NEW_PET_ADDED", "ON_PET_UPGRADED", "POPUP_ITEM_RECEIVED",
                                     "ON_LEVEL_PREFAB_LOADED", "ON_ULTIMATE_TUTORIAL_STATUS",
                                     "ON_SHOW_RECIEVE_ATTACKED_TOAST"}));
    std::set<std::string> texts;
    for (const auto& [name, text] : events) EXPECT_TRUE(texts.insert(text).second) << text;

    const auto keys = constants("src/framework/remote/remote_keys.h", std::regex(R"re(Key (\w+) =\s*"(\w+)")re"));
    EXPECT_EQ(keys.size(), 172);
    EXPECT_EQ(differing(keys), std::set<std::string>{"magazine_protected_ice_health_integer"});

    EXPECT_EQ(enumValues<AudioFX>().size(), 72);
    EXPECT_EQ(enumName(AudioFX::BulletFire), "BulletFire");
    const auto crashKeys = constants("src/framework/crash/crash_report_proxy.h", std::regex(R"re((\w+) = (\d+),)re"));
    EXPECT_EQ(crashKeys.size(), 19);
    EXPECT_EQ(crashKeys.at("RewardedAd_4_ClosedEvent"), "103");
    // The numbers do not follow the names: 103 belongs to an entry of ad 4 and 104 to one of ad 3.
    // Sorting or renumbering them would break this.
    EXPECT_EQ(int(CrashReportProxy::CustomKey::RewardedAd_3_Clicked), 104);
}

} // namespace
} // namespace ys
