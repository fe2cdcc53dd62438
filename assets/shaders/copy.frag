in vec2 vUv;

uniform sampler2D uTexture;

out vec4 oColor;

void main() {
    oColor = vec4(texture(uTexture, vUv).rgb, 1.0);
}
