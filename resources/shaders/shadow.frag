uniform sampler2D mainTexture;

in vec2 vUv;

void main() {
#if CUTOUT
    if (texture(mainTexture, vUv).a < 0.5) discard;
#endif
}
