#pragma once
// The desktop renderer's GLSL programs: the lit pass (sun with its shadow
// map, sky and ground ambient, lamps at night, fog, wet roads), the shadow
// depth pass, the sky and the particle sprites.

namespace lh::desktop::shaders {

inline constexpr int kMaxLamps = 12;

// Both halves are compiled per set of features a frame needs (SHADOWS,
// SOFT_SHADOWS, LAMPS at night, WET in the rain, VERTEX_FOG for small things
// in the lower tiers), each three ways: plain
// colour, TEXTURED, and TEXTURED with CUTOUT for cut-out textures. A
// software rasterizer pays for every instruction of a fragment on every
// pixel and runs both sides of a branch, so whatever a draw does not use is
// left out of its program, every draw but the cut-outs keeps the early depth
// test a discard turns off, and the sun and the sky's light are worked out
// per vertex: the models' faces are flat, so that is exact on them. Only
// the lamps and the wet shine, which change across a face, need the normal
// per pixel; where neither shines nor a texture shows, the colour is
// folded into the light per vertex too.
inline const char* kLitVertex = R"(
#if !defined(TEXTURED) && !defined(LAMPS) && !defined(WET)
// The surface's colour folded into its light, per vertex.
#define BAKED 1
#endif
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
uniform vec4 uColor;
uniform int uEmissive;
uniform int uTwoSided;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform float uNight;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec3 vAmbient;  // the sky's and the ground's light; 1 on what glows
out vec3 vSun;      // the sun's light where no shadow falls
#ifndef BAKED
out vec3 vBase;     // the surface's own colour
out float vWindow;  // how warm a window glows at night
#endif
#if defined(VERTEX_FOG) && !defined(BAKED)
out float vFog;
#endif
out vec3 vToEye;
#ifdef TEXTURED
out vec2 vUv;
out float vTextured;
#endif
#ifdef SHADOWS
out vec3 vShadow;
#endif
#if defined(LAMPS) || defined(WET)
out vec3 vNormal;
out float vLit;
#endif
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vec3 n = normalize(uNormalMat * aNormal);
  vToEye = uCameraPos - world.xyz;
  // A face seen from both sides is lit on the side the eye is on; every
  // point of a flat face agrees which side that is.
  if (uTwoSided != 0 && dot(n, vToEye) < 0.0) n = -n;
  float look = aColor.a;
  vec3 base = look > 0.5 && look < 1.5 ? aColor.rgb * uColor.rgb : aColor.rgb;
  float lit = uEmissive == 0 && look < 2.5 ? 1.0 : 0.0;
  vAmbient = mix(vec3(1.0), mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5), lit);
  float ndl = max(dot(n, -uSunDir), 0.0);
  vSun = uSunColor * ndl * lit;
  float window = look > 1.5 ? uNight * 0.7 * lit : 0.0;
#ifdef BAKED
  // What the fragment would work out as mix(base * light, warm, window)
  // with light = ambient + sun * shadow: linear in the shadow, so exact.
  vAmbient = mix(base * vAmbient, vec3(0.95, 0.74, 0.42) * 0.8, window);
  vSun = base * vSun * (1.0 - window);
#endif
#ifdef VERTEX_FOG
  // Per vertex on small things only: a big face's nearest point may lie far
  // nearer than its corners.
  float fog = clamp(1.0 - exp(-uFogDensity * length(vToEye)), 0.0, 0.92);
#ifdef BAKED
  vAmbient = mix(vAmbient, uFogColor, fog);
  vSun *= 1.0 - fog;
#else
  vFog = fog;
#endif
#endif
#ifndef BAKED
  vBase = base;
  vWindow = window;
#endif
#ifdef TEXTURED
  vUv = aUv * uTexRepeat + uTexOffset;
  vTextured = aTextured;
#endif
#ifdef SHADOWS
  // The map is an orthographic view, so no divide; the bias grows as the
  // sun grazes the face.
  vShadow = (uShadowMat * world).xyz;
  vShadow.z -= 0.0015 + 0.002 * (1.0 - abs(dot(n, uSunDir)));
#endif
#if defined(LAMPS) || defined(WET)
  vNormal = n;
  vLit = lit;
#endif
  gl_Position = uViewProj * world;
})";

inline const char* kLitFragment = R"(
#define MAX_LAMPS 12
#if !defined(TEXTURED) && !defined(LAMPS) && !defined(WET)
#define BAKED 1
#endif
in vec3 vAmbient;
in vec3 vSun;
#ifndef BAKED
in vec3 vBase;
in float vWindow;
#endif
#if defined(VERTEX_FOG) && !defined(BAKED)
in float vFog;
#endif
in vec3 vToEye;
#ifdef TEXTURED
in vec2 vUv;
in float vTextured;
uniform int uTexMode;  // 1 cutout, 2 decal
uniform sampler2D uTex;
#endif
#ifdef SHADOWS
in vec3 vShadow;
#endif
#if defined(LAMPS) || defined(WET)
in vec3 vNormal;
in float vLit;
#endif
uniform vec4 uColor;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uWet;    // 0 dry .. 1 soaked: roads darken and shine
uniform int uLampCount;
uniform vec4 uLampPos[MAX_LAMPS];    // xyz, range
uniform vec4 uLampColor[MAX_LAMPS];  // rgb, spot cosine (-2 for all round)
uniform vec3 uLampDir[MAX_LAMPS];
out vec4 fragColor;

float sunShadow() {
#ifndef SHADOWS
  return 1.0;
#else
  // Outside the map the border's depth of 1 leaves it lit, and so does the
  // far side of the map's depth.
  vec3 p = vec3(vShadow.xy, min(vShadow.z, 0.9999));
#ifndef SOFT_SHADOWS
  return texture(uShadowMap, p);
#else
  float s = 0.0;
  s += texture(uShadowMap, p + vec3(-0.5, -0.5, 0.0) * uShadowTexel);
  s += texture(uShadowMap, p + vec3(0.5, -0.5, 0.0) * uShadowTexel);
  s += texture(uShadowMap, p + vec3(-0.5, 0.5, 0.0) * uShadowTexel);
  s += texture(uShadowMap, p + vec3(0.5, 0.5, 0.0) * uShadowTexel);
  return s * 0.25;
#endif
#endif
}

void main() {
#ifdef BAKED
  vec3 rgb = vAmbient + vSun * sunShadow();
  float d = length(vToEye);
#else
  vec3 base = vBase;
#ifdef TEXTURED
  if (vTextured > 0.5) {
    vec4 t = texture(uTex, vUv);
    if (uTexMode == 1) {
#ifdef CUTOUT
      if (t.a < 0.5) discard;
#endif
      base *= t.rgb;
    } else {
      base = mix(base, t.rgb, t.a);
    }
  }
#endif
  float shade = sunShadow();
  vec3 light = vAmbient + vSun * shade;
  float d = length(vToEye);
#if defined(LAMPS) || defined(WET)
  vec3 n = normalize(vNormal);
  vec3 v = vToEye / max(d, 1e-4);
  vec3 shine = vec3(0.0);
#ifdef WET
  float wet = uWet * smoothstep(0.6, 0.95, n.y) * vLit;
  base *= 1.0 - 0.45 * wet;
#else
  float wet = 0.0;
#endif
#ifdef LAMPS
  vec3 world = uCameraPos - vToEye;
  for (int i = 0; i < uLampCount; ++i) {
    vec3 l = uLampPos[i].xyz - world;
    float dist = length(l);
    float range = uLampPos[i].w;
    if (dist > range) continue;
    l /= max(dist, 1e-4);
    float fall = 1.0 - dist / range;
    fall *= fall;
    float cone = uLampColor[i].w;
    if (cone > -1.5) fall *= smoothstep(cone, cone + 0.12, dot(-l, uLampDir[i]));
    vec3 c = uLampColor[i].rgb * fall * vLit;
    light += c * max(dot(n, l), 0.0);
    shine += c * pow(max(dot(n, normalize(l + v)), 0.0), 24.0) * wet * 2.0;
  }
#endif
#ifdef WET
  // The sun's glint on wet ground, and the sky mirrored in it.
  shine += uSunColor * shade * pow(max(dot(n, normalize(-uSunDir + v)), 0.0), 48.0) * wet;
  shine += uSkyAmbient * wet * 0.12;
#endif
  vec3 rgb = base * light + shine;
#else
  vec3 rgb = base * light;
#endif
  rgb = mix(rgb, vec3(0.95, 0.74, 0.42) * 0.8, vWindow);
#endif
#if defined(VERTEX_FOG) && defined(BAKED)
  fragColor = vec4(rgb, uColor.a);  // the fog is in the light already
#else
#ifdef VERTEX_FOG
  float fog = vFog;
#else
  float fog = clamp(1.0 - exp(-uFogDensity * d), 0.0, 0.92);
#endif
  fragColor = vec4(mix(rgb, uFogColor, fog), uColor.a);
#endif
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

// Compiled twice: with STARS for the night, without for the day. The sun's
// disc and glow are powers by repeated squaring, far cheaper here than pow.
inline const char* kSkyFragment = R"(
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
  // Above the horizon the gradient to the top, below it the haze to the ground.
  vec3 sky = mix(mix(uHorizon, uTop, sqrt(t)), uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
  float s = max(dot(dir, -uSunDir), 0.0);
  float s4 = s * s;
  s4 *= s4;
  float s8 = s4 * s4;
  float s128 = s8 * s8;
  s128 *= s128;
  s128 *= s128;
  float s256 = s128 * s128;
  float s512 = s256 * s256;
  sky += uSunColor * (s512 * s256 * s128 * 4.0 + s8 * s4 * 0.25) * (1.0 - uNight);
#ifdef STARS
  if (dir.y > 0.05) {
    vec3 cell = floor(dir * 220.0);
    float star = step(0.9965, hash(cell));
    sky += vec3(star) * uNight * 0.8 * t;
  }
#endif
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
