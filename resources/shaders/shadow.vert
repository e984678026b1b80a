layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;

uniform mat4 model;  // all the way into the sun's view
uniform vec4 uvTransform;

out vec2 vUv;

void main() {
    gl_Position = model * vec4(position, 1.0);
    vUv = uv * uvTransform.xy + uvTransform.zw;
}
