// Fuzzes the decoder of cloud copies: any text either decodes or gives an
// error text, never a crash, an out-of-bounds read or a huge allocation; what
// decodes keeps within the cloud limits and reads back the same after the
// game writes it again. Seeds: fuzz/corpus/cloud_decoder_fuzz/.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/text/base64.h"
#include "progress/product_dictionary_codec.h"
#include "social/cloud_text_decoder.h"

namespace {

bool withinCloudLimits(const zuvo::ProductDictionary& products) {
  if (products.size() > zuvo::kMaxCloudProducts) return false;
  for (const auto& [key, record] : products) {
    if (key.size() > zuvo::kMaxCloudName || record.myName.size() > zuvo::kMaxCloudName) return false;
    if (record.bank < 0 || record.bank > zuvo::kMaxCloudBank) return false;
    if (!std::isfinite(record.timeRecord) || record.timeRecord < 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto decoded = zuvo::decodeCloudText(text);
  if (!decoded.ok()) {
    if (decoded.error().empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (!withinCloudLimits(decoded.value())) {
    std::fprintf(stderr, "a decoded cloud copy is outside the cloud limits\n");
    std::abort();
  }
  const auto encoded = zuvo::SaveCodec<zuvo::ProductDictionary>::encode(decoded.value());
  if (!encoded.ok()) std::abort();
  const auto again = zuvo::decodeCloudText(zuvo::base64::encode(encoded.value()));
  if (!again.ok() || !(again.value() == decoded.value())) {
    std::fprintf(stderr, "a decoded cloud copy does not read back the same\n");
    std::abort();
  }
  return 0;
}
