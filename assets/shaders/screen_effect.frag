// A coloured glow that closes in from the edges, with speed lines. _Progress runs from 0 (off) to 1.
in vec2 vUv;
in vec4 vColor;

uniform float _Progress;
uniform float _Streaks;
uniform float uTime;

out vec4 oColor;

void main() {
    vec2 p = vUv * 2.0 - 1.0;
    vec2 square = p * p;
    float edge = smoothstep(1.0 - 0.75 * _Progress, 1.7, square.x + square.y * square.y);

    float around = (p.x / (abs(p.x) + abs(p.y) + 1e-4) + 1.0) * (p.y < 0.0 ? -22.0 : 22.0);
    float ray = floor(around);
    float chance = fract(ray * ray * 0.137 + ray * 0.618);
    float dash = fract(length(p) * 0.6 - uTime * (1.2 + chance) + chance * 7.0);
    float streak = max(dash * 0.3 - 0.08 - abs(around - ray - 0.5), 0.0) * 9.0 * min(edge * 4.0, 1.0) * _Streaks;

    float glow = edge * vColor.a;
    streak = min(streak, 0.8);
    oColor = mix(vec4(vColor.rgb, 1.0) * glow, vec4(1.0), streak) * _Progress;
}
