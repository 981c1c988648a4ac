// Model and animation JSON: any text gives a description or an error; a
// description merges into a mesh with one colour per vertex.
#include <vector>

#include "fuzz_support.h"
#include "platform/render/animation_clip.h"
#include "platform/render/composite_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  const std::string_view text = fuzz::asText(data, size);
  render::ModelDescription model;
  if (render::parseModelDescription(text, model, "fuzz.json") && model.parts.size() <= 64) {
    const render::MeshData mesh = render::mergeModel(model);
    fuzz::require(mesh.colors.size() == mesh.positions.size(), "every vertex has a colour");
  }
  std::vector<AnimationClip> clips;
  parseAnimationClips(text, "fuzz.json", clips);
  for (const AnimationClip& clip : clips) fuzz::require(clip.length >= 0, "a clip's length is not negative");
  return 0;
}
