// The canvas's fragment shaders. Each kind is a program of its own, because a software rasteriser pays for both sides
// of every branch.
precision highp float;

in vec2 vUv;
in vec4 vColor;
in vec2 vEffect;
in vec2 vMaskPoint;
out vec4 fragColor;

uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform vec2 uMaskSize;
uniform vec4 uMaskBorders; // left, bottom, right, top, in the units of uMaskSize
uniform vec4 uMaskSlices;  // the same as fractions of the picture
uniform vec4 uMaskUv;      // bottom left, top right
uniform float uMaskInverted;

vec4 sprite() {
    // The bias picks the larger of two mipmaps: a picture is never drawn from one smaller than itself.
    return texture(uTexture, vUv, -0.45) * vColor;
}

// vEffect: how grey, and the distance from the middle of the shine in half widths.
vec4 spriteWithEffects() {
    vec4 color = sprite();
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vEffect.x);
    color.rgb = mix(color.rgb, vec3(1.0), 0.6 * clamp(3.0 - 3.0 * abs(vEffect.y), 0.0, 1.0));
    return color;
}

// vEffect: the value of the distance field at the edge, and its change per pixel.
vec4 glyph() {
    float cover = (texture(uTexture, vUv).r - vEffect.x) / vEffect.y + 0.5;
    return vec4(vColor.rgb, vColor.a * clamp(cover, 0.0, 1.0));
}

vec4 masked(vec4 color) {
    vec2 p = vMaskPoint;
    vec2 low = max(uMaskBorders.xy, 0.001), high = max(uMaskBorders.zw, 0.001);
    vec2 point = clamp(p / low, 0.0, 1.0) * uMaskSlices.xy
        + clamp((p - low) / max(uMaskSize - low - high, 0.001), 0.0, 1.0) * (1.0 - uMaskSlices.xy - uMaskSlices.zw)
        + clamp((p - uMaskSize + high) / high, 0.0, 1.0) * uMaskSlices.zw;
    vec2 inside = step(0.0, p) * step(p, uMaskSize);
    float cover = textureLod(uMask, mix(uMaskUv.xy, uMaskUv.zw, point), 0.0).a * inside.x * inside.y;
    return vec4(color.rgb, color.a * abs(uMaskInverted - cover));
}
