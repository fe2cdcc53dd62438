// What every shader in surfaces/ starts with. A material's properties and the global colours reach it as
// uniforms of the same names.
in vec4 vColor; // lit already
in vec4 vHaze;
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in float vAdditive;

uniform vec3 uEye;
uniform float uTime;       // seconds
uniform vec3 uBoundsMin;   // of the mesh being drawn, in the world
uniform vec3 uBoundsSize;
uniform sampler2D uTexture;
uniform vec4 uTextureRect; // corner and size of the sprite on its page

out vec4 oColor;

// Adds the haze and writes the colour premultiplied, which lets additive and ordinary things share a draw call.
void finish(vec4 color) {
    float solid = 1.0 - vAdditive;
    oColor = vec4(mix(color.rgb, vHaze.rgb * solid, clamp(vHaze.a, 0.0, 1.0)), solid) * color.a;
}
