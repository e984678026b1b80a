// A rectangle of the target's texels, from the first up to but not including the end.
uniform vec4 area;   // xy: the first texel, zw: the end
uniform vec4 shift;  // xy: from a texel of the target to the same of the source; zw: the size of a target's texel

void main() {
    vec2 corner = mix(area.xy, area.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = vec4(corner * shift.zw * 2.0 - 1.0, 0.0, 1.0);
}
