#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/content/content.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <span>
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

/// The sound library's own file output stands in for a speaker, as 16-bit stereo. Each opening of the output starts
/// the file afresh. The library reads its settings once, so all tests share one.
class Recording {
public:
    static const Recording& shared() {
        static const Recording recording;
        return recording;
    }

private:
    Recording() {
        std::ofstream(_config) << "[general]\nsample-type=int16\nchannels=stereo\ndither=false\n[wave]\nfile="
                               << _file.string() << "\n";
        setenv("ALSOFT_CONF", _config.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

public:
    /// What the file holds so far, both channels in turn.
    std::vector<std::int16_t> samples() const {
        std::ifstream file(_file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator(file), {}};
        const size_t data = bytes.find("data");
        if (data == std::string::npos || bytes.size() < data + 8) return {};
        std::vector<std::int16_t> result((bytes.size() - data - 8) / 2);
        std::memcpy(result.data(), bytes.data() + data + 8, result.size() * 2);
        return result;
    }

    /// Waits up to four seconds until the file holds `count` samples that meet the condition.
    bool waitFor(size_t count, const std::function<bool(std::span<const std::int16_t>)>& condition) const {
        for (int attempt = 0; attempt < 200; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const auto heard = samples();
            if (heard.size() >= count && condition(heard)) return true;
        }
        return false;
    }

private:
    TempFolder _folder;
    std::filesystem::path _config = _folder.path() / "output.conf", _file = _folder.path() / "heard.wav";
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
    const Recording& recording = Recording::shared();
    const auto soundArrives = [&] {
        return recording.waitFor(0, [](std::span<const std::int16_t> heard) {
            return std::ranges::count_if(heard, [](std::int16_t sample) { return sample != 0; }) > 1000;
        });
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

TEST_F(Audio, EveryVoiceAtOnceIsLimitedInsteadOfClipped) {
    const Recording& recording = Recording::shared();
    auto& output = systemOf<AudioOutput>();
    ASSERT_TRUE(output.open());
    EXPECT_TRUE(output.device()->limited());

    // Each alone peaks near full scale, so that a dozen together would be flattened for most of their length.
    Content::provide("sounds/blast", R"({"loudness": -8, "layers": [{"pitch": "A3", "length": 0.4, "hold": 0.3}]})");
    const size_t start = recording.samples().size();
    for (int voice = 0; voice < AudioDevice::kVoiceLimit; ++voice)
        spawn(R"({"AudioSource": {"clip": "blast", "playOnAwake": true}})");
    const size_t length = 2 * synth::kSampleRate / 2; // half a second of stereo
    ASSERT_TRUE(recording.waitFor(start + length, [](auto) { return true; }));

    const std::vector<std::int16_t> recorded = recording.samples();
    const auto heard = std::span(recorded).subspan(start, length);
    EXPECT_GT(std::abs(std::ranges::max(heard, {}, [](std::int16_t sample) { return std::abs(sample); })), 16000);
    // The limiter lets a crest touch full scale now and then, for a few samples or, as it catches up with voices that
    // start a little apart, a dozen; clipping twelve such voices flattens most of each half period of the tone.
    const auto atFullScale = [](std::int16_t sample) { return std::abs(sample) >= 32767; };
    EXPECT_LT(std::ranges::count_if(heard, atFullScale), std::ssize(heard) / 20);
    int flat = 0, longestFlat = 0; // samples of one channel in a row
    for (size_t i = 0; i < heard.size(); i += 2) {
        flat = atFullScale(heard[i]) ? flat + 1 : 0;
        longestFlat = std::max(longestFlat, flat);
    }
    const int halfPeriod = synth::kSampleRate / 220 / 2; // of A3, in samples
    EXPECT_LE(longestFlat, halfPeriod / 4);
}

} // namespace
} // namespace ys
