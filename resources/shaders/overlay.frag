uniform sampler2D mainTexture;
uniform vec4 clip[2];  // centre and half the straight sides; the corner radius

in vec4 vColor;
in vec2 vUv;

out vec4 result;

void main() {
    result = vColor;
#if TEXTURED
    result *= texture(mainTexture, vUv);
#endif
#if CUTOUT
    float outside = length(max(abs(gl_FragCoord.xy - clip[0].xy) - clip[0].zw, 0.0)) - clip[1].x;
    result *= clamp(0.5 - outside, 0.0, 1.0);
#endif
}
