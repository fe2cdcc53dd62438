/*
 * Keeps the enabled renderers in one shared list. Each remembers its index, so leaving needs no
 * search.
 */
#include "engine/render/renderer.h"

#include "engine/core/engine.h"

namespace ys {
namespace {

struct Renderers : System {
    std::vector<Renderer*> enabled;
};

} // namespace

const std::vector<Renderer*>& Renderer::all() {
    return systemOf<Renderers>().enabled;
}

void Renderer::onEnable() {
    auto& renderers = systemOf<Renderers>().enabled;
    _place = renderers.size();
    renderers.push_back(this);
}

void Renderer::onDisable() {
    auto& renderers = systemOf<Renderers>().enabled;
    if (_place >= renderers.size() || renderers[_place] != this) return;
    // The last renderer fills the gap and learns its new place. A second disable fails the test
    // above.
    renderers[_place] = renderers.back();
    renderers[_place]->_place = _place;
    renderers.pop_back();
}

} // namespace ys
