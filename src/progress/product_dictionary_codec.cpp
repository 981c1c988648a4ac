/*
 * Turns the product dictionary into one versioned record and back. The fields carry no names, so
 * encode and decode must handle them in exactly the same order and with the same types.
 */
#include "progress/product_dictionary_codec.h"

#include <cmath>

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

RecordResult<ProductDictionary> SaveCodec<ProductDictionary>::decode(std::span<const std::uint8_t> bytes) {
  return decodeRecord<ProductDictionary>(bytes, kProductDictionarySchema, [](RecordReader& r, std::uint32_t) {
    ProductDictionary products;
    const std::uint32_t count = r.readCount();
    // Testing ok() on each turn stops a damaged count from driving the loop on after the data has
    // run out.
    for (std::uint32_t i = 0; i < count && r.ok(); ++i) {
      std::string key = r.readString();
      ZuvoData record;
      record.index = r.readI32();
      record.bank = r.readI32();
      record.myName = r.readString();
      record.timeRecord = r.readF32();
      record.crashRecord = r.readI32();
      record.unlocked = r.readBool();
      // A half-read product must be neither checked nor inserted.
      if (!r.ok()) break;
      if (!std::isfinite(record.timeRecord) || record.timeRecord < 0) {
        r.fail("product '" + key + "' has a bad time record");
      } else if (!products.emplace(std::move(key), std::move(record)).second) {
        // emplace keeps the first entry and reports false; the failure then ends the loop.
        r.fail("product key listed twice");
      }
    }
    return products;
  });
}

}  // namespace zuvo
