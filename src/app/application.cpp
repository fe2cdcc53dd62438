/*
 * Builds one launch and carries it from frame to frame. The constructor goes from checks to
 * effects: it tests the scene name, reads settings and remote values, picks the data folder and
 * looks at the save, and only after that opens the log and creates the engine. The caller then
 * calls start() once and frame() for each step. Settings, remote values, clock and random sources
 * are shared by the whole process, so each launch sets them anew.
 */
#include "app/application.h"

#include "app/version.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "framework/boot/application_initializer.h"
#include "framework/save/encrypted_database.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log_file.h"
#include "platform/preferences.h"
#include "platform/project_paths.h"
#include "platform/remote_source.h"
#include "platform/settings.h"
#include "platform/system_random.h"

namespace ys {
namespace {

void loadConfiguration(const Options& options) {
    const std::string folder = projectFolder() + "/config/";
    Settings::clear();
    Settings::overlay(readJsonObject(folder + "settings.json"));
    if (!options.settingsFile.empty()) Settings::overlay(readJsonObject(options.settingsFile));
    // With a key that cannot work the game would run without ever saving.
    if (Settings::getString("encryptKey").size() != 16)
        throw LaunchError("the setting encryptKey must have 16 characters");

    // Cleared first, so that a second launch in the same process does not inherit values from the
    // one before.
    RemoteSource::values().clear();
    RemoteSource::overlay(readJsonObject(options.remoteFile.empty() ? folder + "remote.json" : options.remoteFile));
}

void setClockAndSeed(const Options& options) {
    DeviceClock::useReal();
    // The clock is chosen before the seed, because an unscripted launch seeds Random from
    // DeviceClock::utcNow().
    if (options.scripted) DeviceClock::useVirtual(options.clock.value_or(DeviceClock::unixMilliseconds()));
    Random::seed(options.scripted ? options.seed : DeviceClock::utcNow().ticks);
    if (options.scripted)
        SystemRandom::useSeeded(options.seed);
    else
        SystemRandom::useSystem();
}

} // namespace

Application::Application(const Options& options) : _firstScene(options.scene) {
    if (!_firstScene.empty() && !Content::exists("scenes/" + _firstScene))
        throw LaunchError("there is no scene " + _firstScene);
    try {
        loadConfiguration(options);
        // The folder must be set before the save is checked and before the log is opened inside
        // it.
        Files::setDataFolder(options.dataDir.empty() ? Files::defaultDataFolder().string() : options.dataDir);
        // A save that is there but may not be read would otherwise give way to a new player's.
        EncryptedDatabase::CheckReadable();
    } catch (const std::exception& error) {
        // Any failure in this block becomes a LaunchError, which runProgram answers with exit code
        // 2 instead of 1.
        throw LaunchError(error.what());
    }
    _logFile = std::make_unique<LogFile>(Files::dataFolder() / "log.txt");
    Log::info("[Application] Yearshot {}", applicationVersion());
    Preferences::load();
    setClockAndSeed(options);
    Screen::setWindowSize(options.size.x, options.size.y);
    InputFeed::reset();
    _engine = std::make_unique<Engine>();
    ApplicationInitializer::RunOnStart();
}

Application::~Application() {
    // The engine hears of the lost focus and of quitting while it still exists. Preferences are
    // saved last, so they include what is changed on the way out.
    _engine->setFocus(false);
    _engine->quit();
    _engine.reset();
    Preferences::save();
}

void Application::start() {
    if (!_firstScene.empty()) Scenes::load(_firstScene);
}

void Application::frame(double seconds) {
    DeviceClock::advance(TimeSpan::fromSeconds(seconds));
    InputFeed::beginFrame();
    Http::poll();
    _engine->frame(static_cast<float>(seconds));
    Preferences::save();
}

void Application::setFocus(bool focused) {
    if (focused == _engine->focused()) return;
    // Input is cancelled before the engine learns that focus has gone.
    if (!focused) InputFeed::cancelAll();
    _engine->setFocus(focused);
    Preferences::save();
}

} // namespace ys
