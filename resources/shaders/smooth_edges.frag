// Finds which way an edge runs through the pixel and blurs along it, never across; unless BLENDED, it only copies.
// GRADED, it then grades the colours of the finished picture.
// Each of the nine pixels around is read once and unfiltered, which costs a software rasteriser a quarter of a
// filtered read. Half precision would cost it more: it converts at every step.
uniform sampler2D mainTexture;

out vec4 result;

vec3 At(int x, int y) { return texelFetch(mainTexture, ivec2(x, y), 0).rgb; }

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
#endif

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
#if BLENDED
    ivec2 low = max(here - 1, 0);
    ivec2 high = min(here + 1, textureSize(mainTexture, 0) - 1);
    vec3 center = At(here.x, here.y);
    vec3 west = At(low.x, here.y);
    vec3 east = At(high.x, here.y);
    vec3 south = At(here.x, low.y);
    vec3 north = At(here.x, high.y);
    vec3 southWest = At(low.x, low.y);
    vec3 southEast = At(high.x, low.y);
    vec3 northWest = At(low.x, high.y);
    vec3 northEast = At(high.x, high.y);

    // How much greener the four pixels that meet at each corner are than those at the opposite corner.
    float rising = 0.25 * (east.g + north.g + northEast.g - west.g - south.g - southWest.g);
    float falling = 0.25 * (east.g + south.g + southEast.g - west.g - north.g - northWest.g);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float strength = clamp(max(size.x, size.y) * 10.0 - 0.4, 0.0, 1.0);
    // At most three quarters of a pixel each way, so that both ends lie among the neighbours.
    vec2 reach = min(size / (min(size.x, size.y) + 0.02), 3.0) * (0.25 * strength);

    // The mean of the picture a reach ahead along the edge and a reach behind, each blended between the four pixels
    // around it. The ends mirror each other, so each pair of opposite neighbours counts as their mean.
    vec3 corners = along.x * along.y >= 0.0 ? northEast + southWest : northWest + southEast;
    vec3 row = mix(center, 0.5 * (west + east), reach.x);
    vec3 nextRows = mix(0.5 * (south + north), 0.5 * corners, reach.x);
    vec3 color = mix(row, nextRows, reach.y);
#else
    vec3 color = At(here.x, here.y);
#endif
#if GRADED
    color = Graded(color, gl_FragCoord.xy / vec2(textureSize(mainTexture, 0)));
#endif
    result = vec4(color, 1.0);
}
