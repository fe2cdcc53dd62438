#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "engine/audio/audio_output.h"

namespace ys {
namespace {

/// Opens the sound output as the windowed game does, and holds the frames to real time, so that what the output plays
/// (such as the sound library's file output) is what a player would hear.
void sound(ScriptedGame& game, const Reader&, Writer reply) {
    reply["open"].set(systemOf<AudioOutput>().open());
    game.holdToRealTime();
}

[[maybe_unused]] const bool registered = registerCommand("sound", sound);

} // namespace
} // namespace ys
