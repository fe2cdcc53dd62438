/*
 * Plays sound effects through the static player and checks which audio sources are sounding, at
 * what pitch and for how long. Tests change a sound's shared asset by reading JSON into it,
 * trigger it through the player and count the playing sources in the scene. Music is tested apart
 * from the player, with an asset and a source of its own.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_pitcher.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/basic_audio_so.h"
#include "framework/audio/music_so.h"
#include "support/game_fixture.h"

namespace ys {
namespace {

constexpr AudioFX Jingle = AudioFX::Gameover;
constexpr AudioFX Blast = AudioFX::SettlementExplosionBig;

class SoundEffects : public GameTest {
protected:
    void SetUp() override {
        boot();
        step(30);
    }

    // Fields the JSON leaves out keep their values, so settings can be added in several calls.
    static void configure(AudioFX sound, std::string_view json) { readJson(json, *AudioPlayer::BringAuidoSO(sound)); }
    static float playedPitch(AudioFX sound) {
        AudioPlayer::PlaySFX(sound);
        return AudioPlayer::BringAuidoSO(sound)->source()->pitch;
    }
    static auto sounding() {
        return std::ranges::count_if(findObjects<AudioSource>(),
                                     [](const auto& source) { return source->isPlaying(); });
    }
};

TEST_F(SoundEffects, EveryMemberSoundsAndEndsAndSourcesAreReused) {
    for (const AudioFX sound : enumValues<AudioFX>()) {
        AudioPlayer::PlaySFX(sound);
        EXPECT_EQ(AudioPlayer::IsPlaying(sound), sound != AudioFX::NoSound) << enumName(sound);
        step(180);
        EXPECT_EQ(sounding(), 0) << enumName(sound);
    }
    // Each sound ended before the next began, so one source could serve them all.
    EXPECT_EQ(findObjects<AudioSource>().size(), 1u);
    EXPECT_EQ(logged("Could not found SFX: 'NoSound'"), 1);
}

TEST_F(SoundEffects, AFinishedSoundDoesNotAnswerForItsSourcesNextOne) {
    AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
    step(30);
    AudioPlayer::PlaySFX(Blast);
    EXPECT_FALSE(AudioPlayer::IsPlaying(AudioFX::UIButtonClick));
    // Both sounds used the same source in turn, so a stop for the finished click must not reach
    // the blast.
    AudioPlayer::StopSFX(AudioFX::UIButtonClick);
    EXPECT_TRUE(AudioPlayer::IsPlaying(Blast));
    AudioPlayer::StopSFX(Blast);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(SoundEffects, SwitchingSoundOffStopsEveryOverlappingPlay) {
    configure(Jingle, R"({"_loop": true})");
    const auto speaker = SceneObject::create("Speaker")->addComponent<AudioSource>();
    AudioPlayer::BringAuidoSO(Jingle)->play(speaker.get()); // a source of the caller's own
    AudioPlayer::PlaySFX(Jingle);
    AudioPlayer::PlaySFX(Jingle);
    step(300);
    EXPECT_EQ(sounding(), 3);
    // All three plays loop, including the one on the caller's source, so only this event can
    // silence them. A sound asked for afterwards must not start either.
    AudioPlayer::instance()->dispatchEvent(Events::SETTINGS_SOUND_STATE_CHANED, false);
    AudioPlayer::PlaySFX(Blast);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(SoundEffects, GuardsAgainstOverlap) {
    configure(Jingle, R"({"_timeProtect": 0.1})");
    AudioPlayer::PlaySFX(Jingle);
    step(3);
    AudioPlayer::PlaySFX(Jingle);
    EXPECT_EQ(sounding(), 1);

    AudioPlayer::Play3DSFX(Blast, {1, 2, 3});
    AudioPlayer::Play3DSFX(Blast, {1, 2, 3});
    AudioPlayer::PlaySFX(Blast, false, true);
    // One source for the jingle and one for the blast: of the three blast calls in the same frame,
    // just one is heard.
    EXPECT_EQ(sounding(), 2);
}

TEST_F(SoundEffects, ThePitchClimbsAndResetsOrRewinds) {
    configure(Jingle, R"({"_usePitch": true, "_pitch": [1, 2], "_pitchStepCount": 2})");
    // Two steps from 1 to 2 give 1, 1.5 and 2, and then the pitch stays at the top. With rewinding
    // it drops back to 1 where 2 would have come. The pause between the rounds lets the climb
    // reset.
    for (const float pitch : {1.f, 1.5f, 2.f, 2.f}) EXPECT_FLOAT_EQ(playedPitch(Jingle), pitch);
    step(125);
    configure(Jingle, R"({"_pitchRewind": true})");
    for (const float pitch : {1.f, 1.5f, 1.f}) EXPECT_FLOAT_EQ(playedPitch(Jingle), pitch);
}

TEST_F(SoundEffects, APitcherFollowsItsValueAndMayDieBeforeItsAsset) {
    {
        AudioPitcher pitcher(Jingle, 1, 3, 0.2f);
        pitcher.play(0.25f);
        pitcher.play(1);
        EXPECT_EQ(sounding(), 1);
    }
    // A quarter of the way from 1 to 3 is 1.5. The second play came too soon to sound or to raise
    // the pitch, and the asset keeps its pitch after the pitcher is gone.
    EXPECT_FLOAT_EQ(playedPitch(Jingle), 1.5f);
}

TEST_F(SoundEffects, MusicFadesInAndOut) {
    MusicSO music;
    readJson(R"({"_music": "run/gameover", "_volume": 0.5})", music);
    const auto source = SceneObject::create("Music")->addComponent<AudioSource>();
    music.play(*source);
    // Set away from the asset's volume, so the fade has to end at 0.5 on its own account.
    source->volume = 1;
    int completed = 0;
    music.fadeIn(0.5f, *source, [&] { ++completed; });
    step(40);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_EQ(logged("FadeIn Completed"), 1);
    music.fadeOut(0.5f, *source, [&] { ++completed; });
    step(40);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(completed, 2);
}

} // namespace
} // namespace ys
