#pragma once
// Builds the camera-facing quads of particles and the ribbons of line
// renderers for one camera, on the CPU, into a MeshData the renderer streams
// to the GPU. Front faces look at the camera (clockwise from its side).
// Cost: 4 vertices per particle, 2 per line point.
#include <span>

#include "platform/render/camera.h"
#include "platform/render/frame_description.h"
#include "platform/render/mesh_data.h"

namespace zuvo::render {

// Squares of side `size` about each particle, turned by `rotation` degrees
// about the view axis; vertex colour = particle colour; uv 0..1 per square.
void appendParticleQuads(std::span<const BillboardParticle> particles, const CameraView& camera, MeshData& out);

// A ribbon through the points, its width and colour blended from start to end
// by distance along the line, turned so its face looks at the camera.
// Fewer than 2 points add nothing.
void appendLineRibbon(const LineStrip& line, const CameraView& camera, MeshData& out);

}  // namespace zuvo::render
