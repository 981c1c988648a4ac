// Base64: any text decodes or is refused; decoded bytes encode to text that
// decodes to the same bytes; any bytes survive encode then decode.
#include "fuzz_support.h"
#include "platform/text/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  const std::string_view text = fuzz::asText(data, size);
  if (const std::optional<std::vector<uint8_t>> bytes = base64::decode(text)) {
    const std::optional<std::vector<uint8_t>> again = base64::decode(base64::encode(*bytes));
    fuzz::require(again && *again == *bytes, "decoded bytes round-trip");
  }
  const std::optional<std::vector<uint8_t>> back = base64::decode(base64::encode(std::span<const uint8_t>(data, size)));
  fuzz::require(back && back->size() == size && std::equal(back->begin(), back->end(), data), "any bytes round-trip");
  return 0;
}
