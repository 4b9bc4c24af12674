// Every surface of the world. A variant defines only the features that it needs; see surface_pass.cpp.

uniform mat4 uToClip;
uniform mat4 uToWorld;  // with the eye as its origin
uniform mat3 uNormalToWorld;
uniform vec4 uColor;
uniform vec4 uUvPlace;  // scale, offset
uniform vec3 uEmission;
uniform vec2 uFog;  // start, 1 / length

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

out vec4 vColor;
out vec3 vUvFog;

#ifdef MASK
uniform vec2 uMaskOffset;
out vec2 vMaskUv;
#endif
#ifdef PATTERN
uniform mat4 uToPattern;  // from the mesh's own space
out vec2 vPatternUv;
#endif

#ifdef PER_PIXEL
out vec3 vNormal;
out vec3 vPosition;
#else
uniform float uLit;
uniform vec3 uToSun, uSunColor, uSkyLight, uGroundLight;
#endif

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    // The fog is linear in depth, so it interpolates exactly across a triangle of any size.
    vUvFog = vec3(aUv * uUvPlace.xy + uUvPlace.zw, (gl_Position.w - uFog.x) * uFog.y);
#ifdef MASK
    vMaskUv = aUv + uMaskOffset;
#endif
#ifdef PATTERN
    vPatternUv = (uToPattern * vec4(aPosition, 1.0)).xz;
#endif
    vec3 normal = uNormalToWorld * aNormal;
    normal *= inversesqrt(dot(normal, normal) + 1e-20);
    vColor = aColor;

#ifdef PER_PIXEL
    vNormal = normal;
    vPosition = (uToWorld * vec4(aPosition, 1.0)).xyz;
#else
    vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunColor * max(dot(normal, uToSun), 0.0);
    vec3 color = uColor.rgb * mix(vec3(1.0), light, uLit);
#ifndef EMISSION_TEXTURE
    color += uEmission;
#endif
    vColor *= vec4(color, uColor.a);
#endif
}
