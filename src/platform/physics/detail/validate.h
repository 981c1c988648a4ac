#pragma once
// Input checks shared by the physics API: each logs one warning under the
// "physics" tag and hands back a safe value. Cheap; no allocation unless logging.
#include <string_view>

#include "platform/math/vector.h"

namespace zuvo::physics::detail {

bool isFinite(Vec3 v);
bool isFinite(Quat q);
// A usable position, or `fallback` (with a warning) when not finite.
Vec3 checkedPosition(Vec3 v, Vec3 fallback, std::string_view what);
// A unit quaternion; zero or non-finite gives `fallback` with a warning.
Quat checkedRotation(Quat q, Quat fallback, std::string_view what);
// A finite vector or zero with a warning.
Vec3 checkedVector(Vec3 v, std::string_view what);
// A finite value >= minimum, else `fallback` with a warning.
float checkedAtLeast(float v, float minimum, float fallback, std::string_view what);
// A finite value > 0, else `fallback` with a warning.
float checkedPositive(float v, float fallback, std::string_view what);
// 0..31, else 0 with a warning.
int checkedLayer(int layer, std::string_view what);
void warn(std::string_view text);

}  // namespace zuvo::physics::detail
