#include "canvas.glsl"

void main() {
    fragColor = spriteWithEffects();
}
