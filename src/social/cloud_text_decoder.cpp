/*
 * Decodes the cloud progress in two stages, text to bytes and bytes to dictionary, with a size
 * ceiling ahead of each so that oversized input is refused before it is decoded.
 */
#include "social/cloud_text_decoder.h"

#include <string>

#include "platform/text/base64.h"
#include "progress/product_dictionary_codec.h"

namespace zuvo {

namespace {

// Header, count, and per record: two strings at the limit, four 4-byte
// fields and the flag.
constexpr std::size_t kMaxCloudRecordBytes =
    kRecordHeaderSize + 4 + kMaxCloudProducts * (2 * (4 + kMaxCloudName) + 4 * 4 + 1);
// Base64 of that, with room for line breaks.
constexpr std::size_t kMaxCloudTextChars = (kMaxCloudRecordBytes + 2) / 3 * 4 * 2;

}  // namespace

RecordResult<ProductDictionary> decodeCloudRecord(std::span<const std::uint8_t> bytes) {
  // Needed besides the text limit, which leaves double room for line breaks: unbroken Base64 of
  // that length decodes to about twice this size. One record takes at most 2 * (4 + 64) + 16 + 1 =
  // 153 bytes, so 256 of them take 39168.
  if (bytes.size() > kMaxCloudRecordBytes) {
    return RecordResult<ProductDictionary>::failure("cloud record of " + std::to_string(bytes.size()) +
                                                    " bytes is larger than any valid one");
  }
  ProductDictionaryLimits limits;
  limits.maxProducts = kMaxCloudProducts;
  limits.maxName = kMaxCloudName;
  limits.minBank = 0;
  limits.maxBank = kMaxCloudBank;
  return decodeProductDictionary(bytes, limits);
}

RecordResult<ProductDictionary> decodeCloudText(std::string_view text) {
  if (text.empty()) return RecordResult<ProductDictionary>::failure("empty cloud text");
  if (text.size() > kMaxCloudTextChars) {
    return RecordResult<ProductDictionary>::failure("cloud text of " + std::to_string(text.size()) +
                                                    " characters is longer than any valid one");
  }
  const auto bytes = base64::decode(text);
  if (!bytes) return RecordResult<ProductDictionary>::failure("cloud text is not Base64");
  return decodeCloudRecord(*bytes);
}

}  // namespace zuvo
