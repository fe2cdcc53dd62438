#include "canvas.glsl"

void main() {
    fragColor = masked(glyph());
}
