#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/content/content.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

#include <fstream>
#include <thread>

namespace ys {
namespace {

class Audio : public EngineTest {
protected:
    void SetUp() override {
        Content::provide("sounds/beep", R"({"layers": [{"pitch": "A4", "length": 1, "hold": 1}]})");
        source = spawn(R"({"AudioSource": {"clip": "beep"}})")->getComponent<AudioSource>();
    }

    int framesUntilSilent() {
        int frames = 0;
        for (; source->isPlaying() && frames < 500; ++frames) step();
        return frames;
    }

    Handle<AudioSource> source;
};

TEST_F(Audio, EverySoundIsEvenlyLoudAndNeitherClipsNorClicks) {
    for (const std::string& name : Content::list("sounds")) {
        SCOPED_TRACE(name);
        const synth::SoundRecipe& recipe = AudioClip::named(name).recipe();
        const std::vector<float> samples = recipe.render();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.89f; }));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.02f);
        // A miss here means that the peaks had to be squashed.
        EXPECT_NEAR(synth::measureLoudness(samples), recipe.loudness, 0.75);
        EXPECT_NEAR(recipe.loudness, -18.5, 5.5);
    }
}

TEST_F(Audio, ANoteHasItsPitch) {
    const std::vector<float> samples = source->clip.recipe().render();
    int cycles = 0;
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(Audio, SourcesKeepRealTimeWithoutADevice) {
    Time::setScale(0);
    source->pitch = 2;
    source->play();
    step(10);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    step(100);
    source->play();
    EXPECT_NEAR(framesUntilSilent(), 20, 1);

    source->loop = true;
    source->play();
    EXPECT_EQ(framesUntilSilent(), 500);
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, RestartingOrReopeningTheOutputCutsNoSound) {
    // The library's own file output stands in for a speaker; each opening starts the file afresh.
    const TempFolder folder;
    const auto config = folder.path() / "output.conf", recording = folder.path() / "heard.wav";
    std::ofstream(config) << "[general]\nsample-type=int16\ndither=false\n[wave]\nfile=" << recording.string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    const auto soundArrives = [&] {
        for (int attempt = 0; attempt < 200; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream file(recording, std::ios::binary);
            if (std::count_if(std::istreambuf_iterator(file), {}, [](char byte) { return byte != 0; }) > 2000)
                return true;
        }
        return false;
    };

    auto& output = systemOf<AudioOutput>();
    ASSERT_TRUE(output.open());
    source->play();
    step(20);
    output.restart();
    step(20);
    EXPECT_TRUE(soundArrives());
    ASSERT_TRUE(output.open());
    EXPECT_NEAR(framesUntilSilent(), 20, 1);
    EXPECT_TRUE(soundArrives());
}

} // namespace
} // namespace ys
