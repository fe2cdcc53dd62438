/*
 * Checks that an install's id is kept in the preferences, differs between installs and repeats
 * under a seeded random source. The clock stands still, so any difference between two ids has to
 * come from the random source.
 */
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/system_random.h"
#include "services/publisher/install_id.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <regex>

namespace ys {
namespace {

class InstallId : public testing::Test {
protected:
    InstallId() {
        Files::setDataFolder(folder.path());
        DeviceClock::useVirtual(1741780800000);
    }
    // Random source, clock and data folder belong to the process and are put back for later tests.
    // The body runs before the member folder is destroyed, so nothing points at a deleted folder.
    ~InstallId() override {
        SystemRandom::useSystem();
        DeviceClock::useReal();
        Files::setDataFolder({});
    }

    /// The id of a new install, made at the same instant as every other.
    static std::string newInstall() {
        // Without the stored id, the next call has to make another one.
        Preferences::deleteAll();
        return installId("user_id");
    }

    TempFolder folder;
};

TEST_F(InstallId, TwoInstallsOfOneInstantHaveTheirOwn) {
    SystemRandom::useSystem();
    const std::string first = newInstall();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}"))) << first;
    EXPECT_EQ(installId("user_id"), first) << "an install keeps its id";
    EXPECT_NE(newInstall(), first);
}

TEST_F(InstallId, AScriptedLaunchRepeatsTheIdsOfItsSeed) {
    SystemRandom::useSeeded(7);
    const std::string first = newInstall();
    // Seeding again starts the sequence over, so the same draw gives the same id.
    SystemRandom::useSeeded(7);
    EXPECT_EQ(newInstall(), first);
    SystemRandom::useSeeded(8);
    EXPECT_NE(newInstall(), first);
}

} // namespace
} // namespace ys
