/*
 * Plays the seated clip and swaps the figure once for a ragdoll. Update raises `bump` for a
 * player's driver when the round ends, DriverOut raises it from outside, and either way the throw
 * happens in Update. LateUpdate measures movement into `dir`, so a throw is pushed along by the
 * movement of the frame before.
 */
#include "vehicles/human_ctrl_driver_cs.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animation.h"
#include "round/general_manager.h"
#include "vehicles/human_figure.h"
#include "vehicles/paint_parts.h"

namespace zuvo {

namespace {
constexpr float kThrowImpulse = 380;
constexpr float kVelocityScale = 10;  // per frame's movement, as measured
}  // namespace

void HumanCtrlDriverCS::describe(TypeBuilder<HumanCtrlDriverCS>& b) {
  std::vector<std::string> types;
  for (int i = 0; i < kCarTypeCount; ++i) types.emplace_back(carTypeName(static_cast<CarType>(i)));
  b.name("HumanCtrlDriverCS")
      .field("isNPC", &HumanCtrlDriverCS::isNPC)
      .field("ragdoll", &HumanCtrlDriverCS::ragdoll)
      .field("walkAnim", &HumanCtrlDriverCS::walkAnim)
      .field("idleAnim", &HumanCtrlDriverCS::idleAnim)
      .field("jogAnim", &HumanCtrlDriverCS::jogAnim)
      .field("sitAnim", &HumanCtrlDriverCS::sitAnim)
      .field("sledgeAnim", &HumanCtrlDriverCS::sledgeAnim)
      .field("useOverride", &HumanCtrlDriverCS::useOverride)
      .field("animOverride", &HumanCtrlDriverCS::animOverride)
      .field("measureVelocity", &HumanCtrlDriverCS::measureVelocity)
      .field("myType", &HumanCtrlDriverCS::myType, types)
      .message("DriverOut", &HumanCtrlDriverCS::DriverOut);
}

void HumanCtrlDriverCS::Awake() { myAnim = getComponent<Animation>(); }

void HumanCtrlDriverCS::Start() {
  collectDriverParts(gameObject(), children, myParts);
  paintParts(myParts, myType);
  // Must come before the clip is played: with the override on, `sitAnim` itself becomes
  // `animOverride`.
  if (useOverride) walkAnim = idleAnim = jogAnim = sitAnim = sledgeAnim = animOverride;
  prevPos = transform().position();
  if (Animation* anim = myAnim.get()) anim->play(sitAnim);
}

void HumanCtrlDriverCS::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!isNPC && gm && gm->gameOver) bump = true;
  if (bump) Throw();
}

void HumanCtrlDriverCS::LateUpdate() {
  if (!measureVelocity) return;
  const Vec3 at = transform().position();
  // A step of 0.1 forward in one frame gives a `dir` of length 1, as long as the up vector, so
  // that throw leaves at 45 degrees.
  dir = (at - prevPos) * kVelocityScale;
  prevPos = at;
}

void HumanCtrlDriverCS::Throw() {
  // While the round is over Update raises `bump` again each frame; `ragdollMade` turns those calls
  // away, even when no template was set.
  if (!bump || ragdollMade) return;
  bump = false;
  ragdollMade = true;
  GameObject* thrown = throwRagdollFrom(gameObject(), ragdoll.get(), "seated driver");
  if (!thrown) return;
  const Transform* chest = thrown->transform().find("Armature/spine/chest");
  Rigidbody* body = chest ? chest->gameObject().getComponent<Rigidbody>() : nullptr;
  if (body) body->addForce((transform().up() + dir) * kThrowImpulse, ForceMode::Impulse);
}

}  // namespace zuvo
