layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEffect;

uniform vec2 uScreenSize;
uniform mat4 uScreenToMask;

out vec2 vUv;
out vec4 vColor;
out vec2 vEffect;
out vec2 vMaskPoint;

void main() {
    vUv = aUv;
    vColor = aColor;
    vEffect = aEffect;
    vMaskPoint = (uScreenToMask * vec4(aPosition, 0.0, 1.0)).xy;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
