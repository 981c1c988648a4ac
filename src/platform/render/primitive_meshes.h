#pragma once
// Procedural low-poly primitives centred on the origin, in metres. Flat faces
// (box, wedge, plane, caps) get face normals; round surfaces get smooth ones.
// Every triangle winds clockwise seen from outside: (v1 - v0) x (v2 - v0)
// points outwards. UVs run 0..1 over each face or around each round surface.
// Cost is proportional to the vertex count; results are plain values.
#include <string_view>

#include "platform/render/mesh_data.h"

namespace zuvo::render {

enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Wedge, Quad };

namespace primitives {

MeshData box(Vec3 size = Vec3::one());
// segments around (>= 3), rings from pole to pole (>= 2).
MeshData sphere(float radius = 0.5f, int segments = 16, int rings = 12);
// Axis along y, caps at +-height/2.
MeshData cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
// Axis along y; height is the full length including both half spheres
// (raised to 2 * radius when smaller); rings per half sphere (>= 1).
MeshData capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 4);
// Horizontal, facing +y; subdivisions per side (>= 1).
MeshData plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);
// A ramp in the unit box scaled by size: flat bottom, vertical back face at
// +z, slope rising from the front-bottom edge (-z) to the back-top edge.
MeshData wedge(Vec3 size = Vec3::one());
// A sprite or text card in the xy plane facing -z (seen by a camera looking +z).
MeshData quad(float width = 1.0f, float height = 1.0f);

// A sprite card like quad(), placed so `pivot` (0..1 across the card, from
// the bottom left) sits at the origin, showing the atlas region uvRect
// (x, y = bottom-left corner, z, w = size, in 0..1 uv).
MeshData sprite(float width, float height, Vec2 pivot = {0.5f, 0.5f}, Vec4 uvRect = {0, 0, 1, 1});

// The shape at its default size with `segments` for round shapes (clamped).
MeshData build(PrimitiveShape shape, int segments = 16);

}  // namespace primitives

// "box", "sphere", "cylinder", "capsule", "plane", "wedge", "quad"; false when unknown.
bool parsePrimitiveShape(std::string_view name, PrimitiveShape& out);

}  // namespace zuvo::render
