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
    vec4 screen;      // xy: the size of a pixel of the picture
};

// The sun's highlight and the sky's sheen at a glancing angle.
vec3 Gloss(vec3 normal, vec3 toEye, float sharpness) {
    float aligned = max(dot(normal, normalize(toEye + towardSun.xyz)), 0.0);
    float highlight = aligned / (sharpness - sharpness * aligned + aligned);
    float glancing = 1.0 - abs(dot(normal, toEye));
    glancing *= glancing;
    return sunColor.rgb * (highlight * highlight) + fogColor.rgb * (0.03 + 0.4 * glancing * glancing);
}

#if GRADED
// More colour and contrast, warm in the light and cool in the shade, and darker toward the corners.
vec3 Graded(vec3 color, vec2 onScreen) {
    float brightness = dot(color, vec3(0.3, 0.55, 0.15));
    color = clamp(mix(vec3(brightness), color, 1.14) + (brightness - 0.4) * vec3(0.06, 0.015, -0.05), 0.0, 1.0);
    // The darkest tones are left alone, or the night could not be driven in.
    color = mix(color, color * color * (3.0 - 2.0 * color), 0.5 * min(brightness, 0.6));
    vec2 offCenter = onScreen - 0.5;
    return color * (1.03 - 0.5 * dot(offCenter, offCenter));
}

// The same for a colour multiplied by its alpha, which is graded as it will show over what is graded already. Light
// that is only added is only darkened toward the corners.
vec4 GradedOver(vec4 color, vec2 pixel) {
    vec2 onScreen = pixel * screen.xy;
    if (color.a <= 0.0) {
        vec2 offCenter = onScreen - 0.5;
        return vec4(color.rgb * (1.03 - 0.5 * dot(offCenter, offCenter)), 0.0);
    }
    return vec4(Graded(color.rgb / color.a, onScreen) * color.a, color.a);
}
#endif
