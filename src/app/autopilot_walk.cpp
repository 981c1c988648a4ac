#include "app/autopilot_walk.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/vector_math.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/human_ctrl_cs.h"

namespace zuvo {

namespace {
constexpr float kWalkAimDegrees = 6;  // closer to the heading than this: run straight on
constexpr float kYawPerSteer = 30;    // degrees per second per unit of steering x turnSpeed
}  // namespace

std::optional<int> walkToParkedCar(const Engine& engine, const Transform& runner) {
  const HumanCtrlCS* walker = runner.gameObject().getComponent<HumanCtrlCS>();
  if (!walker || walker->done()) return std::nullopt;
  const Vec3 at = runner.position();
  const Transform* nearest = nullptr;
  float best = 0;
  engine.forEachWithTag("Parked", [&](GameObject& car) {
    const CarCtrlCS* controller = car.getComponent<CarCtrlCS>();
    if (!controller || !controller->parked) return true;
    const Vec3 p = car.transform().position();
    const float d = (p.x - at.x) * (p.x - at.x) + (p.z - at.z) * (p.z - at.z);
    if (!nearest || d < best) {
      nearest = &car.transform();
      best = d;
    }
    return true;
  });
  if (!nearest) return std::nullopt;
  const Vec3 to = nearest->position() - at;
  const Vec3 heading = runner.forward();
  const float off = SignedAngle(Vec3{heading.x, 0, heading.z}, Vec3{to.x, 0, to.z}, Vec3::up());
  // The steering eases back to straight at the runner's turn rate once let
  // go and turns it on meanwhile, by about steer^2 x 15 degrees (30 degrees
  // per second per unit of steer x turnSpeed, over steer / turnSpeed seconds,
  // halved).
  const float stillToTurn = walker->steer * std::fabs(walker->steer) * kYawPerSteer / 2;
  const float error = off - stillToTurn;
  if (std::fabs(error) < kWalkAimDegrees) return 0;
  return error > 0 ? 1 : -1;
}

}  // namespace zuvo
