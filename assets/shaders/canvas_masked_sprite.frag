#include "canvas.glsl"

void main() {
    fragColor = masked(spriteWithEffects());
}
