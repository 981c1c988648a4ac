#pragma once
// The respawning pursuer placed in a stage: its agent chases the player, a
// counting contact wrecks it (a wreck from the stage's ring is shown, police
// wrecks score), then it hides above its start spot and comes back there as
// soon as nothing solid stands within 3 units. With `respawn` off a wreck
// parks it outside the stage for good. At the round's end it drives home,
// slowing to a crawl.
//
// Named calls: TracePlayer (repeating), DoRespawn, DoKill, WaitUntilCourseClear.
// Messages: "Bump" (wreck now), "Kill" with a delay (wreck after it).
// Repeated wrecks are ignored while `bump` is set, so one crash scores once.
#include <vector>

#include "actors/pursuer_car.h"

namespace zuvo {

class Hylyt;
class HylytSwat;
class Renderer;
class WreckRing;

class CarAINavmeshPool : public PursuerCar {
 public:
  static void describe(TypeBuilder<CarAINavmeshPool>& b);

  bool isPolice = false;      // scene: counted as an enemy, scored when wrecked
  bool isSwat = false;        // scene: wrecks come from the HylytSwat ring
  bool heavyVehicle = false;  // scene: survives the player, "Breakable" props and layer 12
  Ref<Hylyt> hylyt;
  Ref<HylytSwat> hylytSwat;
  std::vector<Ref<Renderer>> children;  // every renderer on the car, hidden while it waits

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

  void TracePlayer();
  void Bump();
  void Remove();
  void Kill(float delay);
  void DoKill();
  void DoRespawn();
  void WaitUntilCourseClear();

  // Whether touching `other` wrecks this car.
  bool countsAsHit(const GameObject& other) const;

 private:
  WreckRing* ring() const;
  void countWreck();
  void prepareRespawn();
  void respawnNow();
  void showRenderers(bool visible);
};

}  // namespace zuvo
