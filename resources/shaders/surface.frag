// Textures and the result have their colour multiplied by their alpha.
uniform sampler2D mainTexture;
uniform sampler2D emissionMap;
uniform highp sampler2DShadow shadowMap;
uniform vec4 emission;
uniform vec4 finish;

in vec4 vColor;
in vec2 vUv;
in vec3 vFromEye;
in vec3 vPaint;
in vec3 vNormal;
in vec3 vSunlit;
in vec3 vShadow;
in vec3 vGloss;

out vec4 result;

#if SHARP
#define SAMPLE(map) texture(map, vUv, -0.9)
#else
#define SAMPLE(map) texture(map, vUv)
#endif

#if SPOTS
// Three for each light: place (from the eye) and 1 / range², cone axis and offset, colour.
uniform vec4 spots[3 * SPOTS];

vec3 Spot(vec4 place, vec4 cone, vec4 color) {
    vec3 ray = vFromEye - place.xyz;
    float squared = dot(ray, ray);
    float perMetre = inversesqrt(squared);
    float reach = max(1.0 - squared * place.w, 0.0);
    float inCone = clamp(dot(ray, cone.xyz) * perMetre + cone.w, 0.0, 1.0);
    // Generous at a glancing angle, the only one at which a headlight meets the road.
    float facing = clamp(0.55 - 3.0 * dot(ray, vNormal) * perMetre, 0.0, 1.0);
    return color.rgb * (reach * reach * inCone * inCone * facing);
}

vec3 Spots() {
    vec3 sum = Spot(spots[0], spots[1], spots[2]) + Spot(spots[3], spots[4], spots[5]);
#if SPOTS > 2
    sum += Spot(spots[6], spots[7], spots[8]) + Spot(spots[9], spots[10], spots[11]);
#endif
    return sum * (1.0 / (1.0 + 0.45 * sum.g));
}
#endif

#if SHADOW_TAPS
float Sunshine() {
#if SHADOW_TAPS > 1
    vec3 aside = vec3(0.5, 0.5, 0.0) * sunColor.w;
    float lit = 0.5 * (texture(shadowMap, vShadow + aside) + texture(shadowMap, vShadow - aside));
#else
    float lit = texture(shadowMap, vShadow);
#endif
    vec2 offCenter = (vShadow.xy - shadowArea.xy) * shadowArea.z;
    return min(lit + max(dot(offCenter, offCenter) * 14.0 - 2.5, 0.0), 1.0);
}
#endif

void main() {
    // A cutout's holes are left first, so that a rasteriser may skip lighting a block of pixels that are all holes.
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = SAMPLE(mainTexture);
#if CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
#endif

    vec4 color = vColor;
    float sunshine = 1.0;
#if SHADOW_TAPS
    sunshine = Sunshine();
    color.rgb += vSunlit * sunshine;
#endif
#if SPOTS
    color.rgb += vPaint * Spots();
#endif
#if TEXTURED
    color *= texel;
#endif

    float range = length(vFromEye);
    vec3 added = emission.rgb;
#if EMISSION_MAP
    added *= SAMPLE(emissionMap).rgb;
#endif
#if FINE_GLOSS
    added += finish.x * (0.5 + 0.5 * sunshine) * Gloss(normalize(vNormal), vFromEye / -range, 60.0);
#elif GLOSS
    added += vGloss;
#endif

    float fog = clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0);
#if BLENDED
    float hides = color.a * finish.z;
    result = vec4(mix(color.rgb + added * texel.a, fogColor.rgb * hides, fog), hides);
#else
    result = vec4(mix(color.rgb + added, fogColor.rgb, fog), 1.0);
#endif
}
