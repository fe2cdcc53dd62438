// Letters from a distance field. The slope of the normal is the field's value at their edge.
#include "surface.glsl"

void main() {
    float inside = texture(uTexture, vUv).r - vNormal.x / vNormal.y;
    float cover = clamp(inside / max(length(vec2(dFdx(inside), dFdy(inside))), 0.001) + 0.5, 0.0, 1.0);
    finish(vec4(vColor.rgb, vColor.a * cover));
}
