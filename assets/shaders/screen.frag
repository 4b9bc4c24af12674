// Copies the world's picture to the screen.

uniform sampler2D uTexture;
uniform vec2 uTexel;

in vec2 vUv;

out vec4 oColor;

#ifdef SMOOTH_EDGES
float brightness(vec2 offset) {
    return texture(uTexture, vUv + offset * uTexel).g;
}

// Finds which way an edge runs from the four corners of the pixel, and blurs along it but never across it.
vec3 smoothed() {
    float rising = brightness(vec2(0.5, 0.5)) - brightness(vec2(-0.5, -0.5));
    float falling = brightness(vec2(0.5, -0.5)) - brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    // The nearer an edge is to level or upright, the longer its steps and so the blur.
    along *= smoothstep(0.03, 0.1, contrast) * 0.5 / max(min(size.x, size.y), contrast * 0.4 + 1e-4);
    return 0.5 * (texture(uTexture, vUv + along * uTexel).rgb + texture(uTexture, vUv - along * uTexel).rgb);
}
#endif

void main() {
#ifdef SMOOTH_EDGES
    oColor = vec4(smoothed(), 1.0);
#else
    oColor = vec4(texture(uTexture, vUv).rgb, 1.0);
#endif
}
