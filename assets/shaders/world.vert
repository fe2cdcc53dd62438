// Lights everything in the world. Vertices arrive in world space, and the light is worked out per vertex
// because a software rasteriser cannot afford it per pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish; // shine, glow, metal, additive

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec2 uHaze; // amount = depth * x + y

out vec4 vColor;
out vec4 vHaze;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out float vAdditive;

#include "sky_color.glsl"

void main() {
    vec3 normal = normalize(aNormal);
    vec3 toEye = normalize(uEye - aPosition);
    float shine = aFinish.x, glow = aFinish.y, metal = aFinish.z;

    float sun = clamp(dot(normal, uToSun) * 0.85 + 0.15, 0.0, 1.0);
    vec3 color = aColor.rgb * (mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunColor * sun);

    // Metal mirrors a bright sky over a dark ground, in its own colour.
    vec3 mirrored = reflect(-toEye, normal);
    float bright = smoothstep(-0.95, 0.4, mirrored.y + 0.35 * dot(mirrored, uToSun));
    color = mix(color, mix(aColor.rgb * aColor.rgb * 0.8, aColor.rgb * 1.12 + 0.06, bright), metal * 0.7);

    float highlight = pow(max(dot(normal, normalize(uToSun + toEye)), 0.0), 24.0);
    float rim = 1.0 - abs(dot(normal, toEye));
    color += shine * (0.55 * highlight + 0.3 * rim * rim * rim * uSkyLight);

    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(mix(color, aColor.rgb, glow), aColor.a);
    vHaze = vec4(skyColor(-toEye.y), gl_Position.w * uHaze.x + uHaze.y);
    vPosition = aPosition;
    vNormal = normal;
    vUv = aUv;
    vAdditive = aFinish.w;
}
