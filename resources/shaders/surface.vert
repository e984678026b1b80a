// Whatever can be is worked out here: on a software rasteriser the pixels are the cost.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 tint;
uniform vec4 uvTransform;
uniform vec4 finish;  // gloss, sunlight that passes through, how much a blended surface hides

out vec4 vColor;
out vec2 vUv;
out vec3 vFromEye;
out vec3 vPaint;
out vec3 vNormal;
out vec3 vSunlit;
out vec3 vShadow;
out vec3 vGloss;

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    vFromEye = world.xyz - eye.xyz;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vColor = color * tint;
#if BLENDED
    vColor.rgb *= vColor.a;
#endif

#if LIT
    vNormal = normalize(normalMatrix * normal);
    vPaint = vColor.rgb;
    float facing = dot(vNormal, towardSun.xyz);
    vSunlit = vPaint * sunColor.rgb * max(facing, -facing * finish.y);
    vColor.rgb *= mix(ambientEquator.rgb, vNormal.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(vNormal.y));
#if SHADOW_TAPS
    // Looked up a little off the surface, which would otherwise shade itself in stripes.
    vShadow = (toShadowMap * vec4(world.xyz + vNormal * (1.5 * towardSun.w), 1.0)).xyz;
#else
    vColor.rgb += vSunlit;
#endif
#if GLOSS && !FINE_GLOSS
    vGloss = finish.x * Gloss(vNormal, -normalize(vFromEye), 24.0) * 0.8;
#endif
#endif
}
