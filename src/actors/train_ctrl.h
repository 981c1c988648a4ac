#pragma once
// A train crossing its stage along its right vector, again and again: it
// waits off-stage, hidden, for `delay` +- `delayRandomFeed` seconds, is
// rebuilt with a random number of random wagons behind the locomotive, and
// crosses at a random speed until it is `maxDist` along x from its start.
//
// Its body's velocity is right x frame time x `moveSpeed` (so the speed in
// units per second follows the frame time). Wagon counts are drawn from
// [pituusMin, pituusMax); a range with pituusMin >= pituusMax gives
// pituusMin wagons, and a train without wagon templates runs as the
// locomotive alone (logged once). The renderers are gathered afresh at
// each hide and show, so new wagons are shown and removed ones never touched.
//
// Scene fields: veturi, vaunut, etaisyys, pituusMin, pituusMax, moveSpeed,
// maxDist, delay, delayRandomFeed.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Renderer;
class Rigidbody;
class Task;

class TrainCtrl : public Component {
 public:
  static void describe(TypeBuilder<TrainCtrl>& b);

  ObjectRef veturi;                   // scene: the locomotive
  std::vector<ObjectRef> vaunut;      // scene: wagon templates
  float etaisyys = 28;                // wagon spacing
  int pituusMin = 0, pituusMax = 6;   // wagon count range, the top excluded
  int pituus = 0;                     // wagons of the current train
  std::vector<ObjectRef> vaunujarjestys;  // the current wagons
  float moveSpeed = 3000;
  Vec3 startPos;
  float maxDist = 500;
  float delay = 6.3f, delayRandomFeed = 2.7f;
  bool hold = false;                  // waiting off-stage
  Ref<Rigidbody> rb;
  std::vector<Ref<Renderer>> children;

  void Start() override;
  void Update() override;

  void BuildTrain();
  void OffStage();

 private:
  static Task waitOffStage(Ref<TrainCtrl> self, float seconds);
  void showRenderers(bool show);
  bool reportedNoWagons_ = false;
};

}  // namespace zuvo
