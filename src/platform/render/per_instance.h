#pragma once
// A member that belongs to one component instance only: copying the component
// (a template instantiated, an object cloned) gives the copy a fresh default
// value instead of sharing caches, uploaded meshes or visibility state.
#include <utility>

namespace zuvo {

template <typename T>
class PerInstance {
 public:
  PerInstance() = default;
  PerInstance(const PerInstance&) : value_{} {}
  PerInstance& operator=(const PerInstance&) { return *this; }

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace zuvo
