#include "canvas.glsl"

void main() {
    fragColor = glyph();
}
