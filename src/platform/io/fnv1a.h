#pragma once
// FNV-1a, 64-bit: a stable hash of exact bytes, for cache keys and file checksums.
#include <cstddef>
#include <cstdint>

namespace zuvo {

class Fnv1a {
 public:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001B3ull;
    }
  }
  template <typename T>
  void value(const T& v) {
    bytes(&v, sizeof(T));
  }
  uint64_t result() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

inline uint64_t fnv1a(const void* data, size_t size) {
  Fnv1a h;
  h.bytes(data, size);
  return h.result();
}

}  // namespace zuvo
