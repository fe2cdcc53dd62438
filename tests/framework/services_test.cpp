/*
 * Exercises the framework's services one at a time: haptics, low memory, crash reports, logging,
 * timed jobs, localization and the state machine. Most tests set remote values or spawn a
 * component from JSON, advance simulated time and compare a compact string that records what
 * happened and in which order. Much of the state is static, such as the vibration record, the API
 * level, the settings and the trail of the state machine. Tests therefore clear or restore what
 * would disturb another, and set values before creating the component that reads them.
 */
#include "engine/content/fields.h"
#include "framework/boot/application_initializer.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/crash/log_manager.h"
#include "framework/events/dispatcher.h"
#include "framework/haptics/haptic_debugger.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/haptics/vibration_engines.h"
#include "framework/jobs/time_based_action_manager.h"
#include "framework/localization/localization.h"
#include "framework/remote/remote_config.h"
#include "framework/state/fsm.h"
#include "framework/util/utils.h"
#include "platform/files.h"
#include "platform/haptic_plugin.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "platform/vibrator.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ys {

enum class Mood { A, B, C };

namespace {

class FrameworkTest : public EngineTest {
protected:
    // The vibration record is static and outlives a test, so each one starts by emptying it.
    FrameworkTest() { Vibrator::forget(); }
};
using enum HapticFeedbackType;

// Reduces the record to one letter for each vibration, the first of its effect's name, so that
// "MH" is a medium pulse followed by a heavy one.
std::string pulses() {
    std::string initials;
    for (const Vibration& vibration : Vibrator::recent()) initials += vibration.effect[0];
    return initials;
}

TEST_F(FrameworkTest, HapticSeriesReplaceTheirOwnKindAndObeyTheSwitch) {
    const auto haptics = spawn(R"({"extends": "boot/haptics"})")->getComponent<HapticManager>();
    // The second Repeat cuts the first off after a single M, and its 2.5 gives three H. The custom
    // series is another kind and runs alongside: its light pulse comes after 0.5 seconds, its
    // error pulse would follow 0.2 later, beyond the 0.6 that are stepped. The value 9 adds
    // nothing.
    HapticManager::Repeat(FeedbackMedium, 5, 0.1f);
    HapticManager::Repeat(FeedbackHeavy, 2.5f, 0.1f);
    HapticManager::CreateCustom({FeedbackLight, FeedbackError}, {0.5f, 0.2f});
    HapticManager::Feedback(HapticFeedbackType(9));
    stepSeconds(0.6f);
    EXPECT_EQ(pulses(), "MHHHL");
    // Each pulse needs its own delay, so lists of different lengths are refused.
    EXPECT_THROW(HapticManager::CreateCustom({FeedbackLight}, {}), std::invalid_argument);

    // A started haptic goes on until it is stopped. Pulses a second apart would make five in these
    // 4.5 seconds, but just two R appear, because the switch silences the first stretch and
    // StopHaptic the last.
    HapticManager::StartHaptic(FeedbackRigid, 1);
    haptics->setIsActive(false);
    stepSeconds(1.5f);
    haptics->setIsActive(true);
    stepSeconds(1);
    HapticManager::StopHaptic();
    stepSeconds(2);
    EXPECT_EQ(pulses(), "MHHHLRR");
}

TEST_F(FrameworkTest, OlderPhonesGetSimplerVibrations) {
    // The level is static, so it is put back at the end for the tests that follow.
    const int ownLevel = Vibrator::apiLevel;
    // Android has predefined effects from API 29 and VibrationEffect from API 26. Level 28
    // therefore falls back to a one-shot with a duration and a strength, and level 23 to a bare
    // list of timings.
    Vibrator::apiLevel = 28;
    AndroidVibrationEngine::feedback(FeedbackHeavy);
    EXPECT_EQ(Vibrator::recent().back(), (Vibration{"createOneShot", {20}, {250}}));
    Vibrator::apiLevel = 23;
    AndroidVibrationEngine::feedback(FeedbackError);
    EXPECT_EQ(Vibrator::recent().back().timings, (VibrationTimings{0, 25, 75, 25, 75, 25, 75, 25}));
    // A legacy pattern alternates between off and on, beginning with off, and has no strengths.
    // Neighbours that are both silent or both sounding are merged, 1 + 2 = 3 off and 3 + 4 = 7 on,
    // and the silent 5 at the end is dropped.
    EXPECT_EQ(AndroidVibrationEngine::remapWaveFormToPattern({1, 2, 3, 4, 5}, {0, 0, 9, 9, 0}),
              (VibrationTimings{3, 7}));
    Vibrator::apiLevel = ownLevel;
}

TEST_F(FrameworkTest, ThePlugInPlaysByNameOnlyOnceItHasTheVibrator) {
    HapticPlugin unwired;
    unwired.call("Light");
    EXPECT_TRUE(Vibrator::recent().empty());
    HapticPlugin plugin;
    plugin.setVibrator(Vibrator::service());
    // An unknown name is ignored, so the record holds just the S of the call after it.
    plugin.call("Buzz");
    plugin.call("Selection");
    EXPECT_EQ(pulses(), "S");

    EXPECT_FALSE(HapticIOSInterface::hapticIsSupport());
    spawn(R"({"extends": "boot/haptics", "HapticDebugger": {}, "HapticManager": {"_debugger": "."}})");
    HapticManager::Feedback(FeedbackWarning);
    EXPECT_TRUE(NewAndroidVibrationEngine::plugin().hasVibrator());
    EXPECT_EQ(pulses(), "SW");
}

TEST_F(FrameworkTest, ADebugPulseShrinksAwayInTheColourOfItsKind) {
    const HapticFeedbackData heavy(FeedbackHeavy), other(FeedbackError);
    EXPECT_EQ(heavy.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(other.lifeTime, 1);
    // A heavy pulse lives 0.45 seconds: two frames of 0.1125 make 0.225, which is half. The later
    // 0.25 brings it to 0.475 and past its end, while the other kind, with a life of 1, is still
    // running.
    for (int frame = 0; frame < 2; ++frame) engine.frame(0.1125f); // halfway
    EXPECT_NEAR(heavy.progress(), 0.5f, 1e-4f);
    // The box shrinks around its centre, here 125 + 50 / 2 = 150.
    const Rect box = heavy.box(1);
    EXPECT_NEAR(box.x, 125, 0.01f);
    EXPECT_NEAR(box.width, 50, 0.01f);
    EXPECT_FALSE(heavy.isComplete());
    stepSeconds(0.25f);
    EXPECT_TRUE(heavy.isComplete());
    EXPECT_FALSE(other.isComplete());
}

TEST_F(FrameworkTest, LowMemoryIsHandledWithoutABootObject) {
    // Starting twice must not subscribe twice, or one warning would be logged two times.
    ApplicationInitializer::RunOnStart();
    ApplicationInitializer::RunOnStart();
    engine.notifyLowMemory();
    EXPECT_EQ(log.count("[ApplicationInitializer::OnLowMemory]"), 1);
}

TEST_F(FrameworkTest, CrashReportsWaitForTheServiceAndNameLevelAndTime) {
    TempFolder folder;
    Files::setDataFolder(folder.path());
    // The outbox file need not exist yet, and a missing one counts as empty.
    const auto sent = [&] { return Files::read(folder.path() / "outbox/crash.jsonl").value_or(""); };
    using Key = CrashReportProxy::CustomKey;
    // A key set before the service is ready is not written. The outbox is later parsed as a single
    // record, and that record belongs to the second key.
    CrashReportProxy::SetCustomKey(Key::OpenedPopup, "early");
    EXPECT_EQ(sent(), "");

    CrashReportProxy::setReady(true);
    CrashReportProxy::currentLevelName = [] { return "Level7"; };
    // 500 frames of 0.125 seconds make 62.5, hence 00:01:02:500. A binary fraction such as 0.125
    // adds up without rounding error, so the text can be compared exactly.
    for (int frame = 0; frame < 500; ++frame) engine.frame(0.125f);
    CrashReportProxy::SetCustomKey(Key::InterAd_1_Shown, "x");
    const auto record = Json::parse(sent());
    EXPECT_EQ(record["key"], "`InterAd_1_Shown`");
    EXPECT_EQ(record["value"], "x - Level: 'Level7' - Elapsed Time: '00:01:02:500'");

    // Switching collection off stops the sending, but the exception still reaches the local log.
    Settings::overlay({{"crashCollection", false}});
    CrashReportProxy::LogException("unwanted");
    EXPECT_NE(log.takeProblems().find("unwanted"), std::string::npos);
    EXPECT_EQ(sent().find("unwanted"), std::string::npos);
}

TEST_F(FrameworkTest, TheLogManagerKeepsTheLatestLinesOfTheChosenKinds) {
    // The entry that is no number and the empty one are passed over. The remaining kinds let the
    // warnings in and keep the info line out, so "other" pushes no warning from the list.
    RemoteConfig::GetInstance().set("console_log_types_string", "x,2,,4");
    // With a limit of 2 the oldest line, "a", is dropped. A limit of 0 still keeps the latest
    // line.
    for (const auto& [limit, kept] : {std::pair{"2", "bc"}, {"0", "c"}}) {
        RemoteConfig::GetInstance().set("console_log_limit_integer", limit);
        const auto manager = SceneObject::create("Logs")->addComponent<LogManager>();
        for (const char* line : {"a", "b", "c"}) Log::warning("{}", line);
        Log::info("other");
        std::string lines;
        for (const auto& line : manager->logs()) lines += line.log;
        EXPECT_EQ(lines, kept);
        manager->object().destroyImmediately();
    }

    // In the editor the component's own switch stands in for the remote one.
    RemoteConfig::GetInstance().set("console_log_enabled_boolean", "true");
    for (const bool editor : {false, true}) {
        Settings::overlay({{"editorMode", editor}});
        const auto manager = spawn(R"({"LogManager": {"_isDebugEnabled": false}})")->getComponent<LogManager>();
        EXPECT_EQ(manager->isEnabled(), !editor);
        manager->object().destroyImmediately();
    }
}

TEST_F(FrameworkTest, JobsRunOnceForTheirLevelsAndGroups) {
    spawn(R"({"Dispatcher": {}})");
    const auto manager = spawn(R"({"TimeBasedActionManager": {"jobs": [
        {"jobKey": "a", "minLevel": 3, "levelInterval": 2, "maxLevel": 7, "groupId": 4,
         "condition": {"conditionType": "FREQUENCY", "frequencyCondition": "LEVEL_BASED"}},
        {"jobKey": "b", "minLevel": 5, "groupId": 4,
         "condition": {"conditionType": "FREQUENCY", "frequencyCondition": "LEVEL_BASED"}},
        {"jobKey": "c", "minLevel": 2, "condition": {"conditionType": "ONE_TIME", "oneTimeCondition": "MIN_LEVEL"}},
        {"jobKey": "d", "minPlayTime": 90, "condition": {"conditionType": "ONE_TIME", "oneTimeCondition": "PLAY_TIME"}}
    ]}})")
                             ->getComponent<TimeBasedActionManager>();
    std::string ran;
    for (const auto& job : manager->jobs)
        job->onJobComplete = [&, key = job->jobKey](Action done) {
            ran += key + std::to_string(manager->dataSo.level);
            done();
        };
    for (const int level : {1, 2, 3, 3, 4, 5, 6, 7}) {
        // Each level stands for 16 minutes since the start, so job "d", which needs 90, is not due
        // at level 5 (80 minutes) but is at level 6 (96).
        manager->dataSo = {level, Utils::timestamp() - std::int64_t{level} * 16 * 60};
        manager->dispatchEvent(Events::ON_JOB_SCENE_CHANGE, JobScene::MENU);
    }
    // Job "c" runs once at 2. Job "a" starts at 3, does not repeat when 3 comes again and is due
    // two levels later, at 5. Job "b" could start there too but shares the group of "a" and gives
    // way. At 7 the interval of "a" has passed again, yet its maxLevel of 7 is already out of
    // bounds.
    EXPECT_EQ(ran, "c2a3a5d6");
    EXPECT_EQ(manager->jobs[0]->GetKey(), "TimeBasedAction_aFREQUENCYLEVEL_BASED");
}

TEST_F(FrameworkTest, LocalizationPrefersTheExactTableAndThenTheLastOfTheLanguage) {
    LocalizationData data;
    data.keys = "tests/framework/data/keys.csv";
    data.csvFiles = {"tests/framework/data/de-DE.csv", "tests/framework/data/de-CH.csv"};
    // de_DE has its own table. de_AT has none and takes the last German one listed, de-CH. "C"
    // names no language and gets the texts of the key file, as does "Quit" under each locale.
    for (const auto& [locale, texts] :
         {std::pair{"de_DE.UTF-8", "Spielen|Shop|Quit"}, {"de_AT", "Los, spiel|Laden|Quit"}, {"C", "Play|Shop|Quit"}}) {
        setenv("LC_ALL", locale, 1);
        Localization::init(data);
        EXPECT_EQ(Localization::localized("Play") + "|" + Localization::localized("Shop") + "|" +
                      Localization::localized("Quit"),
                  texts);
    }
    EXPECT_EQ(log.count("Possible Load CSV ERROR"), 1);
}

std::string trail;

// Writes each call to the trail: "+A" for entering, "-A" for leaving, "." for an update, and "!"
// after an entry that carried data.
struct Traced : State<Mood> {
    using State::State;
    void onEnter(const std::any& data) override { trail += "+" + enumName(state()) + (data.has_value() ? "!" : ""); }
    void onExit() override { trail += "-" + enumName(state()); }
    void onUpdate() override { trail += "."; }
};

struct Moods : FSM<Mood> {
    void onInitialize() override {
        for (const Mood mood : enumValues<Mood>()) addState(std::make_shared<Traced>(mood, *this));
    }
};

TEST_F(FrameworkTest, TheStateMachineEntersAndLeavesInOrder) {
    trail.clear(); // what the last run's machine did as it ended
    const auto machine = SceneObject::create("Machine")->addComponent<Moods>();
    step();
    machine->push(Mood::B, 5);
    machine->switchState(Mood::B);
    machine->switchState(Mood::C);
    machine->pop();
    machine->pop();
    // The first step enters A and updates it. Pushing B leaves A, switching to the current B does
    // nothing, and switching to C replaces B, so one pop leads back to A without data. The second
    // pop is ignored, since the last state must stay.
    EXPECT_EQ(std::exchange(trail, ""), "+A.-A+B!-B+C-C+A");

    // An async state runs beside the current one, so A is not left, and repeated starts or stops
    // count once. Disabling leaves A, and while disabled the machine neither updates nor accepts
    // the push. Enabling enters A again.
    machine->runAsyncState(Mood::C);
    machine->runAsyncState(Mood::C);
    machine->stopAsyncState(Mood::C);
    machine->stopAsyncState(Mood::C);
    machine->setEnabled(false);
    machine->push(Mood::B);
    step();
    machine->setEnabled(true);
    EXPECT_EQ(trail, "+C-C-A+A");
}

} // namespace
} // namespace ys
