#pragma once
// The desktop renderer's GLSL programs: the lit pass (sun with its shadow
// map, sky and ground ambient, lamps at night, fog, wet roads), the shadow
// depth pass, the sky and the particle sprites.

namespace lh::desktop::shaders {

inline constexpr int kMaxLamps = 12;

inline const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aTextured;
layout(location = 4) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform mat4 uShadowMat;
uniform vec2 uTexOffset;
uniform vec2 uTexRepeat;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out float vTextured;
out vec4 vColor;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMat * aNormal;
  vUv = aUv * uTexRepeat + uTexOffset;
  vTextured = aTextured;
  vColor = aColor;
  vShadow = uShadowMat * world;
  gl_Position = uViewProj * world;
})";

// Compiled per set of features a frame needs (SHADOWS, LAMPS at night, WET
// in the rain), each three ways: plain colour, TEXTURED, and TEXTURED with
// CUTOUT for cut-out textures. A software rasterizer runs both sides of a
// branch, so whatever a draw does not use is left out of its program, and
// every draw but the cut-outs keeps the early depth test a discard turns off.
inline const char* kLitFragment = R"(
#define MAX_LAMPS 12
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in float vTextured;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform int uEmissive;
#ifdef TEXTURED
uniform int uTexMode;  // 1 cutout, 2 decal
uniform sampler2D uTex;
#endif
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uNight;  // 0 day .. 1 night: windows and lamps glow
uniform float uWet;    // 0 dry .. 1 soaked: roads darken and shine
uniform int uLampCount;
uniform vec4 uLampPos[MAX_LAMPS];    // xyz, range
uniform vec4 uLampColor[MAX_LAMPS];  // rgb, spot cosine (-2 for all round)
uniform vec3 uLampDir[MAX_LAMPS];
out vec4 fragColor;

float sunShadow(vec3 n) {
#ifndef SHADOWS
  return 1.0;
#else
  vec3 p = vShadow.xyz / vShadow.w;
  // Outside the map: lit. A clamp rather than a branch, as both sides of a
  // branch would run anyway; past the map's far edge the depth is 1, never shadowed.
  float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0);
  float bias = 0.0015 + 0.002 * (1.0 - abs(dot(n, uSunDir)));
  p.z = min(p.z - bias, 0.9999);
#ifndef SOFT_SHADOWS
  return mix(1.0, texture(uShadowMap, p), inside);
#else
  float s = 0.0;
  s += texture(uShadowMap, p + vec3(-0.5, -0.5, 0.0) * uShadowTexel);
  s += texture(uShadowMap, p + vec3(0.5, -0.5, 0.0) * uShadowTexel);
  s += texture(uShadowMap, p + vec3(-0.5, 0.5, 0.0) * uShadowTexel);
  s += texture(uShadowMap, p + vec3(0.5, 0.5, 0.0) * uShadowTexel);
  return mix(1.0, s * 0.25, inside);
#endif
#endif
}

void main() {
  float look = vColor.a;
  vec4 base = vec4(look > 0.5 && look < 1.5 ? vColor.rgb * uColor.rgb : vColor.rgb, uColor.a);
#ifdef TEXTURED
  if (vTextured > 0.5) {
    vec4 t = texture(uTex, vUv);
    if (uTexMode == 1) {
#ifdef CUTOUT
      if (t.a < 0.5) discard;
#endif
      base.rgb *= t.rgb;
    } else {
      base.rgb = mix(base.rgb, t.rgb, t.a);
    }
  }
#endif
  vec3 rgb = base.rgb;
  vec3 toEye = uCameraPos - vWorld;
  float d = length(toEye);
  if (uEmissive == 0 && look < 2.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float up = n.y * 0.5 + 0.5;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, up);
    float ndl = max(dot(n, -uSunDir), 0.0);
    float shade = ndl > 0.0 ? sunShadow(n) : 0.0;
    vec3 albedo = base.rgb;
    vec3 light = ambient + uSunColor * ndl * shade;
    vec3 spec = vec3(0.0);
#ifdef WET
    float wet = uWet * smoothstep(0.6, 0.95, n.y);
    albedo *= 1.0 - 0.45 * wet;
#else
    float wet = 0.0;
#endif
#if defined(WET) || defined(LAMPS)
    vec3 v = toEye / max(d, 1e-4);
#endif
#ifdef LAMPS
    for (int i = 0; i < uLampCount; ++i) {
      vec3 l = uLampPos[i].xyz - vWorld;
      float dist = length(l);
      float range = uLampPos[i].w;
      if (dist > range) continue;
      l /= max(dist, 1e-4);
      float fall = 1.0 - dist / range;
      fall *= fall;
      float cone = uLampColor[i].w;
      if (cone > -1.5) fall *= smoothstep(cone, cone + 0.12, dot(-l, uLampDir[i]));
      vec3 c = uLampColor[i].rgb * fall;
      light += c * max(dot(n, l), 0.0);
      spec += c * pow(max(dot(n, normalize(l + v)), 0.0), 24.0) * wet * 2.0;
    }
#endif
#ifdef WET
    // The sun's glint on wet ground, and the sky mirrored in it.
    spec += uSunColor * shade * pow(max(dot(n, normalize(-uSunDir + v)), 0.0), 48.0) * wet;
#endif
    rgb = albedo * light + spec + uSkyAmbient * wet * 0.12;
    if (look > 1.5) rgb = mix(rgb, vec3(0.95, 0.74, 0.42) * 0.8, uNight * 0.7);
  }
  float fog = 1.0 - exp(-uFogDensity * d);
  fragColor = vec4(mix(rgb, uFogColor, clamp(fog, 0.0, 0.92)), base.a);
})";

inline const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uLightMvp;
void main() { gl_Position = uLightMvp * vec4(aPos, 1.0); })";

inline const char* kDepthFragment = R"(#version 330 core
void main() {})";

// Drawn at the far plane after the opaque scene, so it shades only the open
// sky; the view ray is worked out per corner and interpolated, as it runs
// straight across the screen.
inline const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
  vRay = b.xyz / b.w - a.xyz / a.w;
  gl_Position = vec4(p, 1.0, 1.0);
})";

inline const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uNight;
out vec4 fragColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
  vec3 dir = normalize(vRay);
  float t = clamp(dir.y * 2.2, 0.0, 1.0);
  vec3 sky = dir.y < 0.0 ? mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0)) : mix(uHorizon, uTop, sqrt(t));
  float sunDot = max(dot(dir, -uSunDir), 0.0);
  sky += uSunColor * (pow(sunDot, 900.0) * 4.0 + pow(sunDot, 12.0) * 0.25) * (1.0 - uNight);
  if (uNight > 0.0 && dir.y > 0.05) {
    vec3 cell = floor(dir * 220.0);
    float star = step(0.9965, hash(cell));
    sky += vec3(star) * uNight * 0.8 * t;
  }
  fragColor = vec4(sky, 1.0);
})";

// Particles: soft round puffs (or streaks, for rain) that fade in as they
// are born, so a burst never pops; see-through ones take the scene's light,
// glowing ones (additive) keep their own and get a hot white core.
inline const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSize;
layout(location = 4) in float aLife;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vCorner;
out vec4 vColor;
out float vStreak;
out float vLife;
void main() {
  vec4 v = uView * vec4(aPos, 1.0);
  v.xy += aCorner * aSize;
  vCorner = aCorner;
  vColor = aColor;
  vStreak = aSize.y > aSize.x * 1.5 ? 1.0 : 0.0;
  vLife = aLife;
  gl_Position = uProj * v;
})";

inline const char* kSpriteFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vStreak;
in float vLife;
uniform vec3 uLight;     // the scene's light on a see-through puff
uniform float uAdditive;  // 1 for glows
out vec4 fragColor;
void main() {
  float r = vStreak > 0.5 ? abs(vCorner.x) * 2.0 : length(vCorner) * 2.0;
  if (r > 1.0) discard;
  float edge = 1.0 - r * r;
  float a = vColor.a * edge * edge * clamp(vLife * 12.0, 0.0, 1.0);
  vec3 rgb = vColor.rgb * mix(uLight, vec3(1.0), uAdditive);
  rgb = mix(rgb, vec3(1.0), uAdditive * pow(1.0 - r, 6.0) * 0.6);
  fragColor = vec4(rgb, a);
})";

}  // namespace lh::desktop::shaders
