// Repeats one sprite of an atlas page.
#include "surface.glsl"

void main() {
    vec2 unwrapped = vUv * uTextureRect.zw;
    vec2 uv = uTextureRect.xy + fract(vUv) * uTextureRect.zw;
    finish(vColor * textureGrad(uTexture, uv, dFdx(unwrapped), dFdy(unwrapped)));
}
