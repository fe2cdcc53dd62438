/*
 * Collects button clicks in a flag and plays at most one click sound per update.
 */
#include "ui/buttons/button_click_sound.h"

#include <utility>

#include "engine/canvas/button.h"
#include "engine/content/registry.h"
#include "framework/audio/audio_player.h"

namespace ys {

REGISTER(ButtonClickSound);

void ButtonClickSound::onEnable() {
    Button::anyClicked().add(this, [this](Button&) { _clicked = true; });
}

void ButtonClickSound::onDisable() {
    Button::anyClicked().removeAll(this);
}

void ButtonClickSound::onUpdate() {
    // The exchange clears the flag even when the sound is already playing, so that click is not
    // sounded later.
    if (std::exchange(_clicked, false) && !AudioPlayer::IsPlaying(AudioFX::UIButtonClick))
        AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
}

} // namespace ys
