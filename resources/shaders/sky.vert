layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform vec4 tint;
uniform vec4 uvTransform;

out vec4 vColor;
out vec2 vUv;

void main() {
    vec4 clip = viewProjection * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, 0.0, clip.w);
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vColor = color * tint;
    vColor.rgb *= vColor.a;
}
