/*
 * Pure decisions over plain facts: judgeContact tests the harmless cases first, so shield and
 * wreck are weighed only for what remains.
 */
#include "vehicles/car_contact_rules.h"

#include "vehicles/ground_probe.h"

namespace zuvo {

namespace {
constexpr int kWreckLayer = 11;
}

bool isFrontalPoint(Vec3 localPoint) {
  const float length = localPoint.magnitude();
  // A point at the car's own origin becomes the zero vector, whose z of 0 then counts as not
  // frontal.
  const Vec3 p = length > 1e-5f ? localPoint / length : Vec3{};
  return p.z > 0 && p.x > -0.6f && p.x < 0.6f;
}

ContactVerdict judgeContact(const ContactFacts& f) {
  if (f.otherLayer == kGroundLayer || f.otherTag == "Score" || f.roundOver || f.otherName == "driver")
    return ContactVerdict::Harmless;
  if (f.frontShield && f.otherTag != "Untagged" && f.otherTag != "Tank" && f.localPoint && isFrontalPoint(*f.localPoint))
    return ContactVerdict::ShieldedFront;
  return ContactVerdict::Wreck;
}

bool breaksParkedCar(int otherLayer, const std::string& otherName, bool otherIsThiefOnFoot) {
  return otherLayer != kGroundLayer && otherLayer != kWreckLayer && otherName != "driver" && !otherIsThiefOnFoot;
}

}  // namespace zuvo
