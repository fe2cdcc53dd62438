// The dome and its clouds, infinitely far away. A vertex's alpha is how much its own colour hides the sky's.
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;

uniform mat4 uViewProjection;

out vec4 vColor;

#include "sky_color.glsl"

void main() {
    vec4 clip = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    vColor = vec4(mix(skyColor(normalize(aPosition).y), aColor.rgb, aColor.a), 1.0);
}
