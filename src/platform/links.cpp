#include "platform/links.h"

#include "platform/log.h"

#include <SDL.h>

#include <algorithm>

namespace ys {
namespace {

std::string lastLink;
bool launching = false;

bool isAcceptable(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace

bool Links::open(const std::string& url) {
    if (!isAcceptable(url)) {
        Log::warning("[Links::open] Not a web or mail link");
        return false;
    }
    // Recorded before the launch, so a link that SDL cannot open still becomes the last one.
    lastLink = url;
    if (launching && SDL_OpenURL(url.c_str()) != 0) {
        Log::warning("[Links::open] {}", SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Links::last() {
    return lastLink;
}
void Links::setLaunching(bool on) {
    launching = on;
}

} // namespace ys
