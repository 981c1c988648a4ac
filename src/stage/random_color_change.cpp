/*
 * Repaints a renderer with random colours on a repeating timer that Start sets up.
 */
#include "stage/random_color_change.h"

#include "platform/math/random.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo {

void RandomColorChangeCS::describe(TypeBuilder<RandomColorChangeCS>& b) {
  b.name("RandomColorChangeCS")
      .field("rendi", &RandomColorChangeCS::rendi)
      .field("colors", &RandomColorChangeCS::colors)
      .message("ChangeColor", &RandomColorChangeCS::ChangeColor);
}

void RandomColorChangeCS::Start() {
  delay = effectsRandom().Range(0.5f, 0.74f);
  if (!rendi) rendi = getComponent<MeshRenderer>();
  if (colors.empty() || !rendi) return;
  ChangeColor();
  // The delay is drawn once, so the rhythm stays fixed for this prop while differing between
  // props.
  invokeRepeating("ChangeColor", delay, delay);
}

void RandomColorChangeCS::ChangeColor() {
  MeshRenderer* r = rendi.get();
  if (!r || colors.empty()) return;
  // The upper bound is exclusive, keeping the index valid; the same colour may come up twice
  // running.
  r->material().color = colors[static_cast<size_t>(effectsRandom().Range(0, static_cast<int>(colors.size())))];
}

}  // namespace zuvo
