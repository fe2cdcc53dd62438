#include "canvas.glsl"

void main() {
    fragColor = sprite();
}
