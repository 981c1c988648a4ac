#pragma once
// GLSL 3.30 core sources of the renderer's programs. Vertex attribute
// locations: 0 position, 1 normal, 2 uv, 3 colour, 4-7 the instance's world
// matrix columns, 8 instance parameters (x = receives shadows).
namespace zuvo::render::glsl {

// Lit/unlit surfaces with fog, the directional light's shadow and 8 point lights.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// Depth only, for the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A screen-covering triangle showing the gradient or cube sky.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

inline constexpr int kMaxPointLights = 8;

}  // namespace zuvo::render::glsl
