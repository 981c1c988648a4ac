#pragma once
// Value checks shared by the physics components' setters and scene
// validators. A failed check logs one "physics" warning naming the component
// and its object; the caller then keeps its previous value.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace zuvo {

class Component;

namespace physics_checks {

bool isFinite(Vec3 v);
bool isFinite(Quat q);
// "Rigidbody on 'Car'": for log lines.
std::string describeOwner(const Component& c);
void warn(const Component& c, std::string_view text);

// Each returns true when the value is usable, else logs and returns false.
bool atLeast(const Component& c, std::string_view what, float value, float minimum);
bool positive(const Component& c, std::string_view what, float value);
bool finite(const Component& c, std::string_view what, float value);
bool finite(const Component& c, std::string_view what, Vec3 value);
bool nonNegative(const Component& c, std::string_view what, Vec3 value);

// Scene validation: appends "what must be ..." when the value is unusable.
void requireAtLeast(std::vector<std::string>& errors, std::string_view what, float value, float minimum);
void requirePositive(std::vector<std::string>& errors, std::string_view what, float value);
void requireFinite(std::vector<std::string>& errors, std::string_view what, float value);
void requireFinite(std::vector<std::string>& errors, std::string_view what, Vec3 value);
void requireNonNegative(std::vector<std::string>& errors, std::string_view what, Vec3 value);

}  // namespace physics_checks
}  // namespace zuvo
