#pragma once

namespace ys {

class DrawList;
struct CanvasItems;
struct LayerMask;
struct Viewport;

/// Draws the screen canvases over what the bound framebuffer holds.
void drawCanvases(const CanvasItems& screen, const Viewport& viewport);
/// Adds the texts, sprites and canvases that stand in the world.
void collectWorldGraphics(DrawList& list, LayerMask layers);

} // namespace ys
