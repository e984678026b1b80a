// Finds which way an edge runs through the pixel and blurs along it, never across. Unless BLENDED, it only copies.
uniform sampler2D mainTexture;
uniform vec4 pixelSize;

in vec2 vUv;

out vec4 result;

vec3 At(vec2 pixels) { return texture(mainTexture, vUv + pixels * pixelSize.xy).rgb; }

void main() {
#if BLENDED
    float rising = At(vec2(0.5, 0.5)).g - At(vec2(-0.5, -0.5)).g;
    float falling = At(vec2(0.5, -0.5)).g - At(vec2(-0.5, 0.5)).g;
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float strength = clamp(max(size.x, size.y) * 10.0 - 0.4, 0.0, 1.0);
    along = clamp(along / (min(size.x, size.y) + 0.02), -3.0, 3.0) * (0.25 * strength);
    result = vec4(0.5 * (At(along) + At(-along)), 1.0);
#else
    result = vec4(At(vec2(0.0)), 1.0);
#endif
}
