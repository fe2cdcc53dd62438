/*
 * Keeps a copy of each text set here, and falls back on it when SDL video is not running or the
 * system clipboard has no text.
 */
#include "platform/clipboard.h"

#include <SDL.h>
#include <memory>

namespace ys {
namespace {

std::string kept;

} // namespace

std::string Clipboard::text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) {
        return kept;
    }
    return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

void Clipboard::setText(const std::string& text) {
    kept = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    }
}

} // namespace ys
