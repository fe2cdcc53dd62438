// Draws a bubble of honeycomb with a bright rim, which dissolves cell by cell as `whole` falls from 1 to 0.
void honeycomb(float whole) {
    vec3 local = (vPosition - uBoundsMin) / uBoundsSize - 0.5;
    vec2 p = local.xy * 9.0 / (0.8 + abs(local.z));
    const vec2 pitch = vec2(1.0, 1.732);
    vec2 a = mod(p, pitch) - pitch * 0.5, b = mod(p + pitch * 0.5, pitch) - pitch * 0.5;
    vec2 inCell = dot(a, a) < dot(b, b) ? a : b;
    vec2 cell = floor((p - inCell) * 2.0 / pitch + 0.5);
    float chance = fract(cell.x * 0.377 + cell.y * cell.x * 0.131 + cell.y * 0.618);
    float wall = smoothstep(0.4, 0.48, max(abs(inCell.x), dot(abs(inCell), vec2(0.5, 0.866))));

    float rim = 1.0 - abs(dot(normalize(vNormal), normalize(uEye - vPosition)));
    float wave = smoothstep(0.6, 1.0, abs(fract(local.y - uTime * 0.45) * 2.0 - 1.0));
    float shown = clamp((whole * 1.2 - chance) * 5.0, 0.0, 1.0);
    float alpha = 0.2 + 0.1 * chance + 0.7 * rim * rim + wall * (0.25 + 0.4 * wave);
    finish(vec4(mix(vColor.rgb, vec3(1.0), wall * 0.5 + rim * rim * rim * 0.5), min(alpha, 1.0) * shown * vColor.a));
}
