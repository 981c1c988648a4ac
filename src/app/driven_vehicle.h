#pragma once
// The vehicle a round is actually driven with: the chosen key, or the one its
// template fell back to when the chosen vehicle has none.
#include <string>

namespace zuvo {

class GeneralManager;

// The catalogue key of the round manager's vehicle template (by its
// controller's kind); `chosen` when there is no template or controller.
std::string drivenVehicleKey(const GeneralManager& gm, const std::string& chosen);

}  // namespace zuvo
