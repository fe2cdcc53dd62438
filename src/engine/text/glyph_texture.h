#pragma once

namespace ys {

/// The GL name of the font's atlas, with every field made so far. The name stays the same for the whole launch.
unsigned glyphTexture();

} // namespace ys
