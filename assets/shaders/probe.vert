// A small square at a point of clip space, to ask whether any of it passes the depth test.

uniform vec4 uClip;
uniform vec2 uHalfSize;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    gl_Position = uClip + vec4(corner * uHalfSize * uClip.w, 0.0, 0.0);
}
