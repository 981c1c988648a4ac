#pragma once
// The end-of-round analytics reporter on the player's vehicle: one custom
// event "gameOver" per wreck. "score" carries the round time and
// "enemiesDown" the round's wreck score, as the game has always sent them.
#include <string>

#include "platform/core/component.h"
#include "vehicles/car_collaborators.h"

namespace zuvo {

class basicGameOverInfo : public Component, public GameOverAnalytics {
 public:
  static void describe(TypeBuilder<basicGameOverInfo>& b) { b.name("basicGameOverInfo"); }
  void Analytiikka(const std::string& level, float score, const std::string& car, int enemiesDown) override;
};

}  // namespace zuvo
