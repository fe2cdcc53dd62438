#pragma once

#include "engine/canvas/sprite.h"

namespace ys {

class Camera;

/// What a camera sees, in memory, with premultiplied colours. Needs a GL context.
SpritePixels captureCamera(const Camera& camera, int width, int height);
/// The bytes of a PNG file.
std::string encodePng(const SpritePixels& picture);

} // namespace ys
