#pragma once
// Builds one frame description from the live, active and enabled render
// components: cameras, lights, mesh/sprite/text renderers, particles and
// lines, plus the scene environment. Advances particle systems by `dt` game
// seconds on the way (0 = draw them as they are). Remembers which renderer
// made each draw item, for the visibility events after culling.
//
// Mesh renderers keep their world matrix, world box and MeshFilter between
// frames while nothing above them moved (transform change stamps) and their
// mesh is the same, so static scenery costs a stamp check. Every list is
// kept in the GatheredFrame, so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/frame_description.h"

namespace zuvo {

class Engine;
class MeshUploads;
class TextureLibrary;
class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
class ParticleSystem;
class LineRenderer;
struct RenderRegistry;
struct SceneEnvironment;

// What a mesh renderer drew last time, valid while its object and mesh stay.
struct CachedPlacement {
  SlotId renderer;          // whose entry this is (entries are by slot index)
  SlotId filter;            // its object's MeshFilter when it was looked up
  uint64_t seenAt = 0;      // Transform::changeCount() when `world` was made
  uint64_t meshId = 0, meshVersion = 0;
  render::MeshHandle mesh;  // the upload `bounds` was made from
  render::Matrix4 world;
  render::Bounds bounds;
  bool hasBounds = false;
};

struct GatheredFrame {
  render::FrameDescription description;
  std::vector<SlotId> owners;   // per draw item: the renderer component
  std::vector<SlotId> undrawn;  // active renderers with nothing to draw (no mesh, no text)
  // What the particle batches point into; entries past particleStores are spares.
  std::vector<std::vector<render::BillboardParticle>> particles;
  size_t particleStores = 0;

  // Kept between frames.
  struct Scratch {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<std::pair<float, render::PointLight>> points;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> texts;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<LineRenderer*> lines;
    std::vector<CachedPlacement> placements;  // by renderer slot index
  } scratch;
};

struct GatherInputs {
  Engine& engine;
  RenderRegistry& registry;
  MeshUploads& meshes;
  TextureLibrary& textures;
  const SceneEnvironment& environment;
  float dt = 0;
};

void gatherFrame(const GatherInputs& in, GatheredFrame& out);

}  // namespace zuvo
