// Texture coordinates point straight into an atlas page.
#include "surface.glsl"

void main() {
    finish(vColor * texture(uTexture, vUv));
}
