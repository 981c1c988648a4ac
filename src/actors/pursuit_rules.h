#pragma once
// Rules the navigation-agent pursuers share: the layers they test, the
// start-spot check and the stored settings they read and write.
#include "platform/math/vector.h"

namespace zuvo {
class GameObject;
class NavMeshAgent;
}

namespace zuvo::pursuit {

constexpr int kGroundLayer = 8;
constexpr int kWreckLayer = 11;
constexpr int kHeavyPassLayer = 12;  // heavy vehicles drive through it
constexpr float kStartSpotRadius = 3.0f;
constexpr float kDefaultPursuerSpeed = 16.0f;
// Within this distance of the player a pursuer rams it: it stops steering
// round the other cars and steers for where the player will be when it gets
// there, looking up to kRamLead seconds ahead. Chasing the player's position
// itself, and avoiding each other on the way in, the police slowed, bent
// away and ended up orbiting a player who drives in tight circles, inside
// the circle, without ever touching it: a car turning that tightly outturns
// a pursuer that always aims where it is now.
constexpr float kRamDistance = 25.0f;
constexpr float kRamLead = 1.0f;

// Aims a pursuer's agent at the player: the destination is the player's
// position; within kRamDistance of it the agent rams (no avoidance, steering
// for the meeting point), farther away it steers normally.
void chasePlayer(NavMeshAgent& agent, Vec3 pursuer, Vec3 player);
// Sends the agent somewhere other than the player (home, a waypoint),
// steering normally.
void driveTo(NavMeshAgent& agent, Vec3 destination);

// Open unless a sphere of kStartSpotRadius around `spot` touches a solid
// collider that is neither on the ground layer nor tagged "Score".
bool startSpotOpen(Vec3 spot);

// The stored "ESpeed", written as kDefaultPursuerSpeed first when missing.
float storedPursuerSpeed();
// One log line per pursuer wrecked by a contact, naming the car, what it hit
// and where that stands, and the round time:
//   pursuer Police_West wrecked on Planter at (-98.5, 22.0), 34.52 s
// so a run's log shows which obstacles keep catching the police.
void logContactWreck(const GameObject& car, const GameObject& other);
// Writes "OfficerDown" = 1 unless the key already exists.
void noteOfficerDown();

}  // namespace zuvo::pursuit
