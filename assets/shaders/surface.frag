// Colours are sRGB, and alpha is premultiplied in textures and in the result.

uniform sampler2D uTexture, uEmissionTexture;
uniform vec3 uEmission;
uniform vec4 uFogColor;  // for an additive surface all zero, so that it covers nothing and fades to nothing
uniform float uCutoff;

in vec4 vColor;
in vec3 vUvFog;

out vec4 oColor;

#ifdef MASK
uniform sampler2D uMask;
in vec2 vMaskUv;
#endif
#ifdef PATTERN
uniform sampler2D uPattern;
in vec2 vPatternUv;
#endif

const float kSharper = -0.6;  // mipmap levels; keeps a road's texture from blurring a few metres ahead

#ifdef PER_PIXEL
uniform vec4 uColor;
uniform vec3 uToSun, uSunColor, uSkyLight, uGroundLight;

in vec3 vNormal;
in vec3 vPosition;  // from the eye
#endif

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;  // the near and the far cascade, side by side
uniform mat4 uToNearShadow, uToFarShadow;
uniform vec3 uShadowTexel;  // metres in the near cascade, metres in the far one, fraction of a cascade's side

float sunVisibility(vec3 normal) {
    vec3 near = (uToNearShadow * vec4(vPosition + normal * uShadowTexel.x * 2.0, 1.0)).xyz;
    vec3 far = (uToFarShadow * vec4(vPosition + normal * uShadowTexel.y * 2.0, 1.0)).xyz;
    bool inNear = max(abs(near.x), abs(near.y)) < 0.98;
    vec3 at = (inNear ? near : far) * vec3(0.25, 0.5, 0.5) + vec3(inNear ? 0.25 : 0.75, 0.5, 0.5);
    vec2 reach = uShadowTexel.z * vec2(0.5, 1.0);
    float lit = texture(uShadowMap, at + vec3(reach * vec2(-0.4, -1.0), 0.0)) +
                texture(uShadowMap, at + vec3(reach * vec2(1.0, -0.4), 0.0)) +
                texture(uShadowMap, at + vec3(reach * vec2(0.4, 1.0), 0.0)) +
                texture(uShadowMap, at + vec3(reach * vec2(-1.0, 0.4), 0.0));
    return mix(lit * 0.25, 1.0, smoothstep(0.8, 0.98, max(abs(far.x), abs(far.y))));
}
#endif

#ifdef LAMPS
// Three rows for each lamp: position and 1 / range²; axis and offset of the cone's falloff; colour.
uniform vec4 uLamps[LAMPS * 3];

vec3 lampLight(vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = uLamps[i].xyz - vPosition;
        float squared = dot(toLamp, toLamp) + 1e-4;
        toLamp *= inversesqrt(squared);
        float reach = max(1.0 - squared * uLamps[i].w, 0.0);
        float cone = clamp(dot(toLamp, uLamps[i + 1].xyz) + uLamps[i + 1].w, 0.0, 1.0);
        // A headlamp only grazes the road, and must light it all the same.
        float facing = clamp(dot(normal, toLamp) * 2.0 + 0.6, 0.0, 1.0);
        light += uLamps[i + 2].rgb * (reach * reach * cone * cone * facing);
    }
    return light;
}
#endif

#ifdef REFLECTS
uniform sampler2D uSurroundings;  // how much of each colour of the palette lies in each direction
uniform mat4 uPalette;            // linear
uniform vec4 uFinish;             // gloss, metallic, reflectance seen head on, darkening towards the outline
#ifdef CUBE_MAP
uniform samplerCube _CubeMap;  // the scene round about, drawn from a point in it
// What a screen shows of a lit room is dimmer than the room, and what shows white in it stands for lamps far brighter.
const float kCubeGain = 1.1, kLampGain = 6.0;
#endif
#ifdef CUBE_MAP_BLUR
uniform samplerCube _CubeMapBlur;
#endif

// Adds the reflections to a colour that is premultiplied by `alpha`. They are summed in linear light, taken as the
// square of sRGB, which is what makes them show on dark paint and not wash out a bright one.
vec3 reflective(vec3 diffuse, vec3 albedo, vec3 normal, float sun, inout float alpha) {
    vec3 sight = normalize(vPosition);
    float toward = dot(normal, sight);
    vec3 mirrored = sight - 2.0 * toward * normal;
    float grazing = 1.0 - abs(toward);
    float gloss = uFinish.x;

#ifdef CUBE_MAP
    vec3 seen = texture(_CubeMap, mirrored).rgb;
    float lamp = pow(max(seen.r, max(seen.g, seen.b)), 8.0);
    vec3 sharp = seen * seen * (kCubeGain + kLampGain * lamp);
#else
    vec2 at = mirrored.xz * inversesqrt(8.0 * max(1.0 + mirrored.y, 1e-3)) + 0.5;
    vec3 sharp = (uPalette * texture(uSurroundings, at)).rgb;
#endif
#if defined(CUBE_MAP_BLUR) && defined(CUBE_MAP)
    vec3 blurred = texture(_CubeMapBlur, mirrored).rgb * sqrt(kCubeGain);
#else
    vec3 blurred = mix(uGroundLight * 0.5, uSkyLight * 1.1, mirrored.y * 0.5 + 0.5);
#endif
    vec3 around = mix(blurred * blurred, sharp, gloss * gloss);

    // 1 / (1 + k x)² is a cheap lobe with a bright core and a long skirt.
    float offSun = 1.0 - dot(mirrored, uToSun);
    float glint = 1.0 / (1.0 + offSun * (12.0 + 500.0 * gloss * gloss * gloss));
    float sheen = 1.0 / (1.0 + offSun * 5.0);
    vec3 sunlight = uSunColor * uSunColor * sun;

    vec3 base = diffuse * diffuse;
    vec3 onMetal = around + blurred * blurred * 0.35 + sunlight * (sheen * sheen * 4.0);
    float depth = 1.0 - 0.75 * min(albedo.r, min(albedo.g, albedo.b));  // white paint would only turn grey
    base = mix(base, albedo * albedo * onMetal, uFinish.y * max(depth, uFinish.y));
    base *= 1.0 - uFinish.w * (depth * grazing + 0.3 * (1.0 - depth));

    float edge = grazing * grazing;
    float fresnel = gloss * (uFinish.z + 0.42 * gloss * edge * edge);
    alpha += (1.0 - alpha) * sqrt(fresnel) * 0.7;
    return sqrt(base * (1.0 - fresnel) + around * fresnel + sunlight * (glint * glint * 9.0 * gloss * gloss));
}
#endif

#ifdef WAVE
uniform vec4 uWave;  // start, radius
uniform vec3 uWaveColor;

vec3 waved(vec3 settled) {
    float behindFront = uWave.w - distance(vPosition, uWave.xyz);
    float crest = max(1.0 - abs(behindFront) * 7.0, 0.0);
    return mix(settled, uWaveColor, smoothstep(-0.05, 0.05, behindFront)) + crest * crest * 0.6;
}
#endif

void main() {
    vec4 surface = vColor;
#ifdef BLENDS
    surface.rgb *= surface.a;
#endif
#ifdef TEXTURE
    vec4 texel = texture(uTexture, vUvFog.xy, kSharper);
#ifdef CUTOUT
    if (texel.a < uCutoff) discard;
    texel.rgb /= max(texel.a, 1e-3);
#endif
    surface *= texel;
#endif
#ifdef MASK
    surface *= texture(uMask, vMaskUv).a;
#endif
#ifdef PATTERN
    surface.rgb *= texture(uPattern, vPatternUv).rgb;
#endif
    vec3 color = surface.rgb;
    float alpha = surface.a;

#ifdef PER_PIXEL
#ifdef WAVE
    vec3 albedo = color * waved(uColor.rgb);
#else
    vec3 albedo = color * uColor.rgb;
#endif
#ifdef BLENDS
    albedo *= uColor.a;
    alpha *= uColor.a;
#endif
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-8);
    float sun = 1.0;
#ifdef SHADOWS
    sun = sunVisibility(normal);
#endif
    vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunColor * (max(dot(normal, uToSun), 0.0) * sun);
#ifdef LAMPS
    light += lampLight(normal);
#endif
    color = albedo * light;
#ifdef REFLECTS
    color = reflective(color, albedo, normal, sun, alpha);
#endif
#ifndef EMISSION_TEXTURE
    color += uEmission * surface.rgb;
#endif
#endif  // PER_PIXEL

#ifdef EMISSION_TEXTURE
    color += uEmission * texture(uEmissionTexture, vUvFog.xy, kSharper).rgb;
#endif

    float fog = clamp(vUvFog.z, 0.0, 1.0);
#ifdef BLENDS
    oColor = vec4(mix(color, uFogColor.rgb * alpha, fog), alpha * uFogColor.a);
#else
    oColor = vec4(mix(color, uFogColor.rgb, fog), 1.0);
#endif
}
