#pragma once
// The built-in driver on foot: the runner heads for the nearest parked car it
// can steal (tagged "Parked" with a car controller), turning only while the
// car lies more than a few degrees off its heading, since turning slows it
// down to a walk. Once the car is taken, the ordinary drive takes over.
#include <optional>

namespace zuvo {

class Engine;
class Transform;

// -1 (hold left), 0 or +1 (hold right) for the runner `runner`; nothing when
// `runner` is no runner on foot or there is no car left to steal.
std::optional<int> walkToParkedCar(const Engine& engine, const Transform& runner);

}  // namespace zuvo
