#include "canvas.glsl"

void main() {
    fragColor = vColor;
}
