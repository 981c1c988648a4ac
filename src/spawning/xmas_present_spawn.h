#pragma once
// Presents dropping round the stage: every `spawnDelay` seconds (not on
// "moon") a present from the scene's ObjectPooler lands at a random point of
// the box, 0.5 m above the ground found straight below (100 m down). No
// pooler or no free present skips the tick.
//
// Scene fields: spawnDelay, minX, maxX, minY, maxY, minZ, maxZ.
#include "platform/core/component.h"

namespace zuvo {

class XmasPresentSpawn : public Component {
 public:
  static void describe(TypeBuilder<XmasPresentSpawn>& b);

  float spawnDelay = 1.05f;
  float minX = 15, maxX = -20, minY = 15, maxY = 30, minZ = -20, maxZ = 20;

  void Start() override;
  void Spawn();
  // Sets the box's edges: maxZ, maxX, minZ, minX.
  void Borders(float top, float right, float bottom, float left);
};

}  // namespace zuvo
