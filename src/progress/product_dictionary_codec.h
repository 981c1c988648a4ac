#pragma once
// The record layout of the product dictionary ("MySaves" and the cloud save):
// schema 1, version 1; a count, then per product its key and the six fields
// index (i32), bank (i32), myName (string), timeRecord (f32), crashRecord
// (i32), unlocked (bool), in key order. Decoding refuses duplicate keys and
// times that are not finite, non-negative numbers.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>

#include "progress/save_codec.h"
#include "progress/zuvo_data.h"

namespace zuvo {

inline constexpr RecordSchema kProductDictionarySchema{1, 1, 1};

// What a decoder accepts beyond the layout: the local copy takes what the
// layout can hold, a copy from elsewhere (the cloud) far less.
struct ProductDictionaryLimits {
  std::uint32_t maxProducts = UINT32_MAX;
  std::size_t maxName = SIZE_MAX;  // keys and names, in bytes
  int minBank = INT_MIN, maxBank = INT_MAX;  // banks outside are clamped
};

RecordResult<ProductDictionary> decodeProductDictionary(std::span<const std::uint8_t> bytes,
                                                        const ProductDictionaryLimits& limits);

template <>
struct SaveCodec<ProductDictionary> {
  static RecordResult<std::vector<std::uint8_t>> encode(const ProductDictionary& products);
  static RecordResult<ProductDictionary> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace zuvo
