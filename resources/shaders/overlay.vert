layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform vec4 pixelSize;

out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = vec4(position * pixelSize.xy * 2.0 - 1.0, 0.0, 1.0);
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
}
