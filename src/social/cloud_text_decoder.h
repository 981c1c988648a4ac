#pragma once
// Reads the cloud copy of the progress: Base64 text of the product dictionary
// record. The cloud text comes from another device or from whoever can write
// the slot, so this decoder accepts far less than the local one: at most
// kMaxCloudProducts records, keys and names of at most kMaxCloudName bytes,
// times that are finite and not negative. Banks outside 0..999 999 999 are
// clamped. Any other fault gives an error and no value.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text/record_codec.h"
#include "progress/zuvo_data.h"

namespace zuvo {

inline constexpr std::uint32_t kMaxCloudProducts = 256;
inline constexpr std::size_t kMaxCloudName = 64;
inline constexpr int kMaxCloudBank = 999'999'999;

RecordResult<ProductDictionary> decodeCloudText(std::string_view text);

// The same check on the record bytes (after Base64).
RecordResult<ProductDictionary> decodeCloudRecord(std::span<const std::uint8_t> bytes);

}  // namespace zuvo
