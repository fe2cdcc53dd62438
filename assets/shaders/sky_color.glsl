uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform float uSkySpread;

// The sky's colour in a direction whose height is `up` (the sine of its elevation).
vec3 skyColor(float up) {
    float left = 1.0 - clamp(up / uSkySpread, 0.0, 1.0);
    return mix(uZenith, uHorizon, left * left);
}
