#pragma once
// Builds one frame description from the live, active and enabled render
// components: cameras, lights, mesh/sprite/text renderers, particles and
// lines, plus the scene environment. Advances particle systems by `dt` game
// seconds on the way (0 = draw them as they are). Remembers which renderer
// made each draw item, for the visibility events after culling.
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/frame_description.h"

namespace zuvo {

class Engine;
class MeshUploads;
class TextureLibrary;
struct RenderRegistry;
struct SceneEnvironment;

struct GatheredFrame {
  render::FrameDescription description;
  std::vector<SlotId> owners;   // per draw item: the renderer component
  std::vector<SlotId> undrawn;  // active renderers with nothing to draw (no mesh, no text)
  std::vector<std::vector<render::BillboardParticle>> particles;  // what the particle batches point into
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
