/*
 * Moves a camera rig toward a point zOffset along its target's line of travel. Start looks for a
 * target and places the rig on that line, or begins polling for one. After that either LateUpdate
 * or FixedUpdate, chosen by useFixedUpdate, runs follow. Because follow takes the direction from
 * the target's position now and at the previous step, a new target must come in through SetTarget,
 * which resets the remembered position.
 */
#include "cameras/follower.h"

#include <cmath>

#include "common/direct_control_stages.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/vector_math.h"
#include "round/general_manager.h"
#include "common/my_scene_loader.h"

namespace zuvo {

namespace {
constexpr float kFindTargetPeriod = 0.3f;
}

void Follower::describe(TypeBuilder<Follower>& b) {
  b.name("Follower")
      .field("target", &Follower::target)
      .field("xOffset", &Follower::xOffset)
      .field("zOffset", &Follower::zOffset)
      .field("height", &Follower::height)
      .field("smooth", &Follower::smooth)
      .field("smoothSpeed", &Follower::smoothSpeed)
      .field("useFixedUpdate", &Follower::useFixedUpdate)
      .message("FindTarget", &Follower::FindTarget)
      .message("UseFixed", &Follower::UseFixed)
      .validate([](const Follower& f, std::vector<std::string>& errors) {
        if (!std::isfinite(f.zOffset)) errors.push_back("zOffset must be a number");
        // The negated comparison is also true for NaN; isfinite is what rejects infinity.
        if (!(f.smoothSpeed >= 0) || !std::isfinite(f.smoothSpeed)) errors.push_back("smoothSpeed must be >= 0");
      });
}

void Follower::SetTarget(Transform* t) {
  target = t ? ObjectRef(&t->gameObject()) : ObjectRef();
  if (t) {
    // Without this the next step would take the gap between the old target and the new one for
    // travel.
    targetPrevPos = t->position();
    reportedMissing_ = false;
  }
}

void Follower::Start() {
  if (!std::isfinite(zOffset)) zOffset = 0;
  if (!(smoothSpeed >= 0) || !std::isfinite(smoothSpeed)) smoothSpeed = 6;
  if (isDirectControlStage(MySceneLoader::loadedLevelName())) useFixedUpdate = true;
  GeneralManager* gm = GeneralManager::Instance.get();
  // A target set in the scene wins, then the round manager's, then the tagged object.
  if (!target && gm) target = gm->target;
  if (!target) target = Engine::current().findWithTag("Player");
  origSpeed = smoothSpeed;
  if (GameObject* t = target.get()) {
    SetTarget(&t->transform());
    // There is no travel to measure yet, so the vehicle's facing gives the first direction.
    dir = Normalize(t->transform().forward());
    wantedPos = t->transform().position() + dir * zOffset;
    transform().setPosition(wantedPos);
  } else {
    invokeRepeating("FindTarget", 0, kFindTargetPeriod);
  }
  // follow returns early while this flag is set, so a rig starting with it left on would not move.
  if (gm) gm->gameOver = false;
}

void Follower::FindTarget() {
  if (target) return;
  GeneralManager* gm = GeneralManager::Instance.get();
  if (GameObject* t = gm ? gm->target.get() : nullptr) SetTarget(&t->transform());
}

void Follower::LateUpdate() {
  if (!useFixedUpdate) follow(Time::deltaTime());
}

void Follower::FixedUpdate() {
  if (useFixedUpdate) follow(Time::deltaTime());
}

void Follower::follow(float dt) {
  if (!target) {
    if (!reportedMissing_) log::warn("cameras", "target missing from " + gameObject().name());
    reportedMissing_ = true;
    if (GameObject* player = Engine::current().findWithTag("Player")) SetTarget(&player->transform());
    if (!target) return;  // nothing to follow until a player turns up
  }
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->gameOver) return;
  const Vec3 at = target->transform().position();
  dir = Normalize(at - targetPrevPos);
  // While blocked the wanted point stays put but targetPrevPos still advances below, so the first
  // free step measures one step of travel, not the whole blocked stretch.
  if (!(gm && gm->blocked)) wantedPos = at + dir * zOffset;
  // With smoothSpeed 6 and a step of 0.02 s the rig covers 6 * 0.02 = 0.12 of the remaining way.
  transform().setPosition(smooth ? Lerp(transform().position(), wantedPos, smoothSpeed * dt) : wantedPos);
  targetPrevPos = at;
}

}  // namespace zuvo
