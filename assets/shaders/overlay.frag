uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;

out vec4 oColor;

const float kSharper = -0.5;  // mipmap levels

void main() {
    oColor = vColor;
#ifdef TEXTURE
    oColor *= texture(uTexture, vUv, kSharper);
#endif
}
