#include "social/cloud_text_decoder.h"

#include <algorithm>
#include <cmath>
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

std::string readCloudName(RecordReader& r, const char* what) {
  std::string s = r.readString();
  if (r.ok() && s.size() > kMaxCloudName) {
    r.fail(std::string(what) + " longer than " + std::to_string(kMaxCloudName) + " bytes");
    return {};
  }
  return s;
}

}  // namespace

RecordResult<ProductDictionary> decodeCloudRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxCloudRecordBytes) {
    return RecordResult<ProductDictionary>::failure("cloud record of " + std::to_string(bytes.size()) +
                                                    " bytes is larger than any valid one");
  }
  return decodeRecord<ProductDictionary>(bytes, kProductDictionarySchema, [](RecordReader& r, std::uint32_t) {
    ProductDictionary products;
    const std::uint32_t count = r.readCount();
    if (r.ok() && count > kMaxCloudProducts) {
      r.fail(std::to_string(count) + " products, more than " + std::to_string(kMaxCloudProducts));
      return products;
    }
    for (std::uint32_t i = 0; i < count && r.ok(); ++i) {
      std::string key = readCloudName(r, "product key");
      ZuvoData record;
      record.index = r.readI32();
      record.bank = std::clamp(r.readI32(), 0, kMaxCloudBank);
      record.myName = readCloudName(r, "product name");
      record.timeRecord = r.readF32();
      record.crashRecord = r.readI32();
      record.unlocked = r.readBool();
      if (!r.ok()) break;
      if (!std::isfinite(record.timeRecord) || record.timeRecord < 0) {
        r.fail("product '" + key + "' has a bad time record");
      } else if (!products.emplace(std::move(key), std::move(record)).second) {
        r.fail("product key listed twice");
      }
    }
    return products;
  });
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
