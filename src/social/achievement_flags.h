#pragma once
// Local achievement flags kept in the stored settings (value 1 when set).
// AchievementCS sets its flag when the player touches its object, or, on the
// message "Achieve" (sent when the player starts the engine of a found
// vehicle), the flag of that vehicle, once. AchHooligan sets
// "OldtownHooligan" once the player has hit six different such objects in
// one scene.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class AchievementCS : public Component {
 public:
  static void describe(TypeBuilder<AchievementCS>& b);

  bool onCommand = false;
  bool onTriggerEnter = false;
  bool onCollisionEnter = false;
  bool foundPoliceCar = false;
  bool foundEldorado = false;
  bool foundMonsterTruck = false;
  std::string achievementID = "HeikkoaJaata";

  void Achieve();
  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void storeFlag();
};

class AchHooligan : public Component {
 public:
  static void describe(TypeBuilder<AchHooligan>& b);
  static constexpr int kHitsForFlag = 6;
  static inline int runover = 0;  // hits in this scene, shared by every instance

  bool thisOneHit = false;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
};

// A marker some scenes carry; it has no behaviour of its own.
class GpAchievementSecretCheck : public Component {
 public:
  static void describe(TypeBuilder<GpAchievementSecretCheck>& b) { b.name("GpAchievementSecretCheck"); }
};

}  // namespace zuvo
