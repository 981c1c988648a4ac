#pragma once
// What every player vehicle shares about stage blockers and hits: driving
// into a blocker frees the body of its constraints and tells the round
// manager (blocked, godmode); the blocked stop can be ended from outside;
// a hit lands only while the round runs.
namespace zuvo {

class Rigidbody;

namespace player_blocker {

void enter(Rigidbody* body);
// With `blocked` set: stopAll, blocked cleared, the round ends. Otherwise nothing.
void end(bool& blocked, bool& stopAll);
bool hitLands();

}  // namespace player_blocker
}  // namespace zuvo
