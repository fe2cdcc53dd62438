#include "surface.glsl"

void main() {
    finish(vColor);
}
