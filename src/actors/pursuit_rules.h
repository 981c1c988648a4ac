#pragma once
// Rules the navigation-agent pursuers share: the layers they test, the
// start-spot check and the stored settings they read and write.
#include "platform/math/vector.h"

namespace zuvo::pursuit {

constexpr int kGroundLayer = 8;
constexpr int kWreckLayer = 11;
constexpr int kHeavyPassLayer = 12;  // heavy vehicles drive through it
constexpr float kStartSpotRadius = 3.0f;
constexpr float kDefaultPursuerSpeed = 16.0f;

// Open unless a sphere of kStartSpotRadius around `spot` touches a solid
// collider that is neither on the ground layer nor tagged "Score".
bool startSpotOpen(Vec3 spot);

// The stored "ESpeed", written as kDefaultPursuerSpeed first when missing.
float storedPursuerSpeed();
// Writes "OfficerDown" = 1 unless the key already exists.
void noteOfficerDown();

}  // namespace zuvo::pursuit
