#include "canvas.glsl"

void main() {
    vec4 color = texture(uTexture, vUv);
    fragColor = vec4(color.rgb / max(color.a, 0.001), color.a) * vColor;
}
