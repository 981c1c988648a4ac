/*
 * Turns the product dictionary into a byte record and back. Encoding and decoding must visit the
 * same fields in the same order, so a change to one needs the same change in the other. The plain
 * decode and the limited one share a single reading loop and differ just in the limits they pass.
 */
#include "progress/product_dictionary_codec.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zuvo {

RecordResult<std::vector<std::uint8_t>> SaveCodec<ProductDictionary>::encode(const ProductDictionary& products) {
  return encodeRecord(kProductDictionarySchema.id, kProductDictionarySchema.maxVersion, [&](RecordWriter& w) {
    w.writeCount(products.size());
    for (const auto& [key, record] : products) {
      w.writeString(key);
      w.writeI32(record.index);
      w.writeI32(record.bank);
      w.writeString(record.myName);
      w.writeF32(record.timeRecord);
      w.writeI32(record.crashRecord);
      w.writeBool(record.unlocked);
    }
  });
}

namespace {
std::string readLimitedName(RecordReader& r, std::size_t maxName, const char* what) {
  std::string s = r.readString();
  // Testing ok() first keeps an earlier read failure from being replaced by the length message.
  if (r.ok() && s.size() > maxName) {
    r.fail(std::string(what) + " longer than " + std::to_string(maxName) + " bytes");
    return {};
  }
  return s;
}
}  // namespace

RecordResult<ProductDictionary> decodeProductDictionary(std::span<const std::uint8_t> bytes,
                                                        const ProductDictionaryLimits& limits) {
  return decodeRecord<ProductDictionary>(bytes, kProductDictionarySchema, [&limits](RecordReader& r, std::uint32_t) {
    ProductDictionary products;
    const std::uint32_t count = r.readCount();
    // The count is checked before the loop, so an excessive one is refused before a single product
    // is read.
    if (r.ok() && count > limits.maxProducts) {
      r.fail(std::to_string(count) + " products, more than " + std::to_string(limits.maxProducts));
      return products;
    }
    for (std::uint32_t i = 0; i < count && r.ok(); ++i) {
      std::string key = readLimitedName(r, limits.maxName, "product key");
      ZuvoData record;
      record.index = r.readI32();
      // A bank out of range is pulled in, not refused: with a maxBank of 1000, a stored 5000
      // becomes 1000 and decoding goes on.
      record.bank = std::clamp(r.readI32(), limits.minBank, limits.maxBank);
      record.myName = readLimitedName(r, limits.maxName, "product name");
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

RecordResult<ProductDictionary> SaveCodec<ProductDictionary>::decode(std::span<const std::uint8_t> bytes) {
  // The default limits span the full range of their types, so they turn nothing away.
  return decodeProductDictionary(bytes, ProductDictionaryLimits{});
}

}  // namespace zuvo
