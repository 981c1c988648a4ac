/*
 * Tests numbers for the physics components in two styles. The setter checks take the component,
 * log a refusal through rejected and warn, and return false so that the caller can skip its
 * assignment. The validator checks take a list of errors, append to it and log nothing, so one
 * pass can collect several problems. Both refuse NaN and infinity as well as numbers out of range.
 */
#include "platform/physics/component_checks.h"

#include <cmath>
#include <cstdio>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo::physics_checks {

bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool isFinite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

std::string describeOwner(const Component& c) { return c.type().name + " on '" + c.gameObject().name() + "'"; }

void warn(const Component& c, std::string_view text) { log::warn("physics", describeOwner(c) + ": " + std::string(text)); }

namespace {
std::string number(float v) {
  char text[32];
  // %g drops trailing zeros, so 0.5f prints as 0.5 and 0 as 0, and its longest output fits the
  // buffer easily.
  std::snprintf(text, sizeof text, "%g", double(v));
  return text;
}

// Builds texts such as "Rigidbody on 'Car': mass must be a number > 0; kept the previous value".
// The last part is a promise the caller has to keep by not storing the value.
void rejected(const Component& c, std::string_view what, std::string_view rule) {
  warn(c, std::string(what) + " " + std::string(rule) + "; kept the previous value");
}
}  // namespace

bool atLeast(const Component& c, std::string_view what, float value, float minimum) {
  // The minimum itself passes. The finite test is needed for infinity, which would satisfy the
  // comparison alone.
  if (std::isfinite(value) && value >= minimum) return true;
  rejected(c, what, "must be a number >= " + number(minimum));
  return false;
}

bool positive(const Component& c, std::string_view what, float value) {
  // Strict, unlike atLeast with a minimum of 0: zero is refused here.
  if (std::isfinite(value) && value > 0) return true;
  rejected(c, what, "must be a number > 0");
  return false;
}

bool finite(const Component& c, std::string_view what, float value) {
  if (std::isfinite(value)) return true;
  rejected(c, what, "must be a finite number");
  return false;
}

bool finite(const Component& c, std::string_view what, Vec3 value) {
  if (isFinite(value)) return true;
  rejected(c, what, "must be finite");
  return false;
}

bool nonNegative(const Component& c, std::string_view what, Vec3 value) {
  if (isFinite(value) && value.x >= 0 && value.y >= 0 && value.z >= 0) return true;
  rejected(c, what, "must be finite and >= 0 on every axis");
  return false;
}

void requireAtLeast(std::vector<std::string>& errors, std::string_view what, float value, float minimum) {
  // Negates the very condition atLeast accepts, so a scene file and a setter agree on which values
  // are usable. Keep the two in step.
  if (!(std::isfinite(value) && value >= minimum))
    errors.push_back(std::string(what) + " must be a number >= " + number(minimum));
}

void requirePositive(std::vector<std::string>& errors, std::string_view what, float value) {
  if (!(std::isfinite(value) && value > 0)) errors.push_back(std::string(what) + " must be a number > 0");
}

void requireFinite(std::vector<std::string>& errors, std::string_view what, float value) {
  if (!std::isfinite(value)) errors.push_back(std::string(what) + " must be a finite number");
}

void requireFinite(std::vector<std::string>& errors, std::string_view what, Vec3 value) {
  if (!isFinite(value)) errors.push_back(std::string(what) + " must be finite");
}

void requireNonNegative(std::vector<std::string>& errors, std::string_view what, Vec3 value) {
  if (!(isFinite(value) && value.x >= 0 && value.y >= 0 && value.z >= 0))
    errors.push_back(std::string(what) + " must be finite and >= 0 on every axis");
}

}  // namespace zuvo::physics_checks
