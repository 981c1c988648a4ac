/*
 * Checks numbers on their way into the physics code and replaces unusable ones, logging through
 * warn(). Each check returns a good value without logging, so the text is built only on failure.
 * The fallbacks come from the caller and are returned unchecked.
 */
#include "platform/physics/detail/validate.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/physics_types.h"

namespace zuvo::physics::detail {

void warn(std::string_view text) { log::warn("physics", text); }

bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool isFinite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

Vec3 checkedPosition(Vec3 v, Vec3 fallback, std::string_view what) {
  if (isFinite(v)) return v;
  warn(std::string(what) + ": position is not finite, kept the previous one");
  return fallback;
}

Quat checkedRotation(Quat q, Quat fallback, std::string_view what) {
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (isFinite(q) && n > 1e-6f) {
    // A quaternion this close to unit length is returned untouched, so passing the same rotation
    // through repeatedly does not alter it. Others are scaled: (0, 0, 0, 2) becomes (0, 0, 0, 1).
    if (std::fabs(n - 1.0f) < 1e-6f) return q;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
  }
  warn(std::string(what) + ": rotation is zero or not finite, kept the previous one");
  return fallback;
}

Vec3 checkedVector(Vec3 v, std::string_view what) {
  if (isFinite(v)) return v;
  warn(std::string(what) + ": vector is not finite, used zero");
  return {};
}

float checkedAtLeast(float v, float minimum, float fallback, std::string_view what) {
  // The fallback may differ from the minimum; the capsule height uses minimum 0 and the diameter
  // as fallback.
  if (std::isfinite(v) && v >= minimum) return v;
  warn(std::string(what) + ": " + std::to_string(v) + " is out of range, used " + std::to_string(fallback));
  return fallback;
}

float checkedPositive(float v, float fallback, std::string_view what) {
  if (std::isfinite(v) && v > 0) return v;
  warn(std::string(what) + ": " + std::to_string(v) + " must be positive, used " + std::to_string(fallback));
  return fallback;
}

int checkedLayer(int layer, std::string_view what) {
  // Layers serve as shift counts on 32-bit masks, where a negative count or one above 31 is
  // undefined.
  if (layer >= 0 && layer < kLayerCount) return layer;
  warn(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0..31, used 0");
  return 0;
}

}  // namespace zuvo::physics::detail
