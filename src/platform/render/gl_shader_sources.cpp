/*
 * Three vertex and fragment pairs: one shades surfaces, one fills the shadow map, one paints the
 * sky. Surface and shadow vertices build the world matrix from the same four instance columns, so
 * a mesh lands in the same place in both passes, and the depth the shadow pass leaves is what the
 * surface fragments compare against. Each literal begins with #version directly after the opening
 * parenthesis, because GLSL lets only white space and comments come before it.
 */
#include "platform/render/gl_shader_sources.h"

namespace zuvo::render::glsl {

// The inverse transpose keeps normals perpendicular under uneven scale: with scale (2,1,1) the
// normal (1,1,0) becomes (0.5,1,0). Its length is not kept, so the fragment stage normalises it.
// The model matrix must be invertible, so no axis may have zero scale.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aParams;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // xy scale, zw offset
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vReceiveShadow;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  vReceiveShadow = aParams.x;
  gl_Position = uViewProjection * world;
}
)";

// shadowLight never divides by w, so uShadowMatrix must be affine. Its four compared lookups, half
// a texel off centre, are averaged to soften edges. uPointCount must stay within the arrays' 8
// entries. Point light fades to zero at its range: at half range it is (1 - 0.25) squared, about
// 0.56. Linear fog needs end and start to differ; with start 10, end 30 and distance 15 the
// surface keeps 0.75. Additive output is multiplied by alpha here, so alpha 1.5 brightens by half,
// while transparent alpha is clamped to 1.
const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vReceiveShadow;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uLit;    // 1 = lit
uniform int uBlend;  // 0 opaque, 1 transparent, 2 additive
uniform int uFogOn;  // the material takes fog
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the light travels, unit
uniform vec3 uSunColor;      // colour * intensity; zero when off
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec3 uPointColor[8];
uniform int uShadowOn;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
uniform float uShadowNormalOffset;  // metres
uniform vec2 uShadowTexel;          // 1 / map size
uniform vec3 uCameraPos;
uniform int uFogMode;   // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end
out vec4 fragColor;

float shadowLight(vec3 n) {
  vec4 s = uShadowMatrix * vec4(vWorldPos + n * uShadowNormalOffset, 1.0);
  vec3 c = s.xyz * 0.5 + 0.5;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float sum = 0.0;
  sum += texture(uShadowMap, vec3(c.xy + vec2(-0.5, -0.5) * uShadowTexel, c.z));
  sum += texture(uShadowMap, vec3(c.xy + vec2(0.5, -0.5) * uShadowTexel, c.z));
  sum += texture(uShadowMap, vec3(c.xy + vec2(-0.5, 0.5) * uShadowTexel, c.z));
  sum += texture(uShadowMap, vec3(c.xy + vec2(0.5, 0.5) * uShadowTexel, c.z));
  return sum * 0.25;
}

void main() {
  vec4 base = uColor * texture(uMainTex, vUv) * vColor;
  vec3 rgb = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = max(dot(n, -uSunDirection), 0.0);
    float lit = 1.0;
    if (uShadowOn == 1 && vReceiveShadow > 0.5 && ndl > 0.0)
      lit = mix(1.0, shadowLight(n), uShadowStrength);
    vec3 light = uAmbient + uSunColor * (ndl * lit);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 toLight = uPointPosRange[i].xyz - vWorldPos;
      float range = uPointPosRange[i].w;
      float d2 = dot(toLight, toLight);
      float fade = clamp(1.0 - d2 / (range * range), 0.0, 1.0);
      float pdl = max(dot(n, toLight * inversesqrt(max(d2, 1e-8))), 0.0);
      light += uPointColor[i] * (pdl * fade * fade);
    }
    rgb *= light;
  }
  if (uFogOn == 1 && uFogMode != 0) {
    float d = length(vWorldPos - uCameraPos);
    float f;
    if (uFogMode == 1) f = clamp((uFogParams.z - d) / (uFogParams.z - uFogParams.y), 0.0, 1.0);
    else if (uFogMode == 2) f = exp(-uFogParams.x * d);
    else { float k = uFogParams.x * d; f = exp(-k * k); }
    // Additive light fades out in fog instead of turning fog-coloured.
    rgb = mix(uBlend == 2 ? vec3(0.0) : uFogColor, rgb, f);
  }
  if (uBlend == 2) fragColor = vec4(rgb * max(base.a, 0.0), 1.0);
  else if (uBlend == 1) fragColor = vec4(rgb, clamp(base.a, 0.0, 1.0));
  else fragColor = vec4(rgb, 1.0);
}
)";

// Uses the surface shader's attribute locations for position and matrix, so the same vertex layout
// can feed both programs.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// Empty because depth comes from gl_Position without any fragment output.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Subtracting the unprojected near point from the far one cancels the camera position and leaves
// the view direction; each is divided by its own w first, as perspective requires. In the panorama
// +z maps to u 0.5 and +x to 0.75. The clamp keeps asin defined when rounding pushes y past 1. In
// the gradient, y 0.5 (30 degrees up) is halfway from horizon to top.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform int uMode;  // 0 gradient, 1 cube, 2 panorama
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform samplerCube uCube;
uniform sampler2D uPanorama;
out vec4 fragColor;
void main() {
  vec4 n = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 f = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(f.xyz / f.w - n.xyz / n.w);
  if (uMode == 1) {
    fragColor = vec4(texture(uCube, dir).rgb, 1.0);
  } else if (uMode == 2) {
    // Heading round the texture (the seam behind, at -z), elevation up it;
    // no mip level, so the seam shows no line.
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5);
    fragColor = vec4(textureLod(uPanorama, uv, 0.0).rgb, 1.0);
  } else {
    // Linear in the sine of the elevation.
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, dir.y) : mix(uHorizon, uBottom, -dir.y);
    fragColor = vec4(c, 1.0);
  }
}
)";

}  // namespace zuvo::render::glsl
