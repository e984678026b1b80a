// Writes the depth that the source holds, texel for texel: read unfiltered and uncompared, it goes back unchanged.
uniform highp sampler2D mainTexture;
uniform vec4 shift;

void main() {
    gl_FragDepth = texelFetch(mainTexture, ivec2(gl_FragCoord.xy) + ivec2(shift.xy), 0).r;
}
