// Covers the picture with a quad whose texture coordinates run from 0 to 1.
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
