// A soft ellipse on a quad whose texture coordinates run from -1 to 1.
#include "surface.glsl"

void main() {
    finish(vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.25, 1.0, dot(vUv, vUv)))));
}
