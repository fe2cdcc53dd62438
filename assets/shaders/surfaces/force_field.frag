// A bubble that is whole at _Progress 1 and gone at -0.8.
#include "surface.glsl"
#include "honeycomb.glsl"

uniform float _Progress;

void main() {
    honeycomb((_Progress + 0.8) / 1.8);
}
