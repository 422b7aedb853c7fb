// Painted three-point lighting that follows the camera: a warm key, a cool fill and a rim from behind.
VARYING vec3 viewNormal;
VARYING vec3 paint;
VARYING vec3 finish; // gloss, metal, glow

const vec3 keyDirection = vec3(-0.48, 0.58, 0.66);
const vec3 keyHalfway = vec3(-0.264, 0.318, 0.911);
const vec3 keyColor = vec3(1.06, 1.02, 0.96);
const vec3 shadowColor = vec3(0.50, 0.47, 0.63);
const vec3 fillColor = vec3(0.07, 0.10, 0.16);
const vec3 rimColor = vec3(0.42, 0.66, 0.95);

void MAIN()
{
    vec3 n = normalize(viewNormal);
    float key = dot(n, keyDirection);
    float lit = 0.55 * smoothstep(0.08, 0.34, key) + 0.45 * smoothstep(-0.3, 1.0, key);
    vec3 color = paint * (mix(shadowColor, keyColor, lit) + fillColor * max(n.x, 0.0));

    // Metal mirrors a bright sky, a dark horizon and a warm floor.
    float height = n.y * 0.85 - n.x * 0.4;
    float mirrored = 0.50 + 0.62 * smoothstep(-0.22, 0.42, height) + 0.30 * smoothstep(0.35, 0.85, -height);
    color = mix(color, mix(paint * paint, paint, min(mirrored, 1.0)) * mirrored, finish.y * 0.8);

    float glint = smoothstep(0.935, 0.995, dot(n, keyHalfway));
    color += glint * finish.x * mix(paint, vec3(1.0), 0.55) * 0.5;

    float rim = smoothstep(0.3, 0.72, 1.0 - n.z) * (0.25 + 0.75 * smoothstep(-0.1, 0.8, n.x + 0.35 * n.y));
    color += rimColor * rim * 0.45;

    FRAGCOLOR = vec4(min(mix(color, paint, finish.z), 1.0), 1.0);
}
