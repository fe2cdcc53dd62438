// Shows the lowest share _Progress of the mesh in its own colours and the rest as a pale blueprint.
// With _Drain at 1, _Progress is the share that is still missing.
#include "surface.glsl"

uniform float _Progress;
uniform float _Drain;
uniform vec4 _EmptyColor;
uniform vec4 _EdgeColor;

void main() {
    float share = mix(_Progress, 1.0 - _Progress, _Drain);
    float above = vPosition.y - uBoundsMin.y - (share * 1.02 - 0.01) * uBoundsSize.y;
    float shade = 0.72 + 0.2 * vNormal.y - 0.1 * vNormal.x + 0.18 * dot(vColor.rgb, vec3(0.33));
    vec3 color = above > 0.0 ? _EmptyColor.rgb * shade : vColor.rgb;
    float edge = step(abs(above), 0.009 * uBoundsSize.y) * _EdgeColor.a;
    finish(vec4(mix(color, _EdgeColor.rgb, edge), vColor.a));
}
