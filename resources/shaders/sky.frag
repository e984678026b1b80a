uniform sampler2D mainTexture;
uniform vec4 finish;

in vec4 vColor;
in vec2 vUv;

out vec4 result;

void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture(mainTexture, vUv);
#endif
#if BLENDED
    result = vec4(color.rgb, color.a * finish.z);
#else
    // The dome thins out at the horizon, so that it always meets the fog.
    result = vec4(color.rgb + fogColor.rgb * (1.0 - color.a), 1.0);
#endif
}
