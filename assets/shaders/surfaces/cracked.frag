// Cracks spread from the middle as _CrackValue (or _Value) goes from 0 to 1.
#include "surface.glsl"

uniform float _CrackValue;
uniform float _Value;
uniform vec4 _CrackColor;

void main() {
    vec3 offset = vPosition - uBoundsMin - uBoundsSize * 0.5;
    vec2 p = (offset.xy + offset.z * vec2(0.4, 0.9)) * 1.3;
    p += abs(fract(p.yx * 1.7) - 0.5) * 0.35;
    vec3 toLines = abs(fract(vec3(p.x * 0.9 + p.y * 0.3, p.y * 0.7 - p.x * 0.5, p.x * 0.35 + p.y * 0.6)) - 0.5);
    float reach = max(_CrackValue, _Value) * 1.3 - length(offset) / length(uBoundsSize) * 2.0;
    float width = clamp(reach * 0.08, 0.0, 0.035);
    float crack = clamp((width - min(toLines.x, min(toLines.y, toLines.z))) * 70.0, 0.0, 1.0);
    finish(mix(vColor, vec4(_CrackColor.rgb, 1.0), crack * _CrackColor.a));
}
