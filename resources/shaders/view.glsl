// Precedes every shader. The block mirrors ViewUniforms.
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec4 eye;
    vec4 towardSun;  // w: the width of a shadow texel in metres
    vec4 sunColor;   // w: the same in texture coordinates
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 fogColor;
    vec4 fogRamp;     // the fog at a distance d is d * x + y
    vec4 shadowArea;  // xy: the middle of the shadowed ground in the map, z: map widths to its radius
};

// The sun's highlight and the sky's sheen at a glancing angle.
vec3 Gloss(vec3 normal, vec3 toEye, float sharpness) {
    float aligned = max(dot(normal, normalize(toEye + towardSun.xyz)), 0.0);
    float highlight = aligned / (sharpness - sharpness * aligned + aligned);
    float glancing = 1.0 - abs(dot(normal, toEye));
    glancing *= glancing;
    return sunColor.rgb * (highlight * highlight) + fogColor.rgb * (0.03 + 0.4 * glancing * glancing);
}
