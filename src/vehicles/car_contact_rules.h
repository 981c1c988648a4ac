#pragma once
// What a contact means to the player car: harmless, a frontal hit taken by
// the front shield, or a wreck; and which contacts break up a parked car.
#include <optional>
#include <string>

#include "platform/math/vector.h"

namespace zuvo {

struct ContactFacts {
  int otherLayer = 0;
  std::string otherTag;
  std::string otherName;
  bool roundOver = false;
  bool frontShield = false;
  // The first contact point in the car's local space; empty when the contact
  // reported no points (then the hit counts as not frontal).
  std::optional<Vec3> localPoint;
};

enum class ContactVerdict {
  Harmless,       // the ground, wreckage ("Score"), a driver, or any touch after the round
  ShieldedFront,  // the front shield took a frontal hit
  Wreck,
};

ContactVerdict judgeContact(const ContactFacts& facts);

// A frontal hit: the normalized local point lies ahead (z > 0) and within
// -0.6 < x < 0.6.
bool isFrontalPoint(Vec3 localPoint);

// A parked car breaks up when touched by anything that is not the ground, not
// a wreck (layer 11) and not named "driver". The thief on foot (a "Player"
// while the round manager says the driver walks) is let through: stealing the
// car must win over breaking it.
bool breaksParkedCar(int otherLayer, const std::string& otherName, bool otherIsThiefOnFoot);

}  // namespace zuvo
