// Fuzzes the replay decoder: any bytes either decode or give an error text,
// never a crash, an out-of-bounds read or a huge allocation; and what decodes
// encodes back to exactly the same bytes (the format has one spelling of
// each replay). Seeds: fuzz/corpus/replay/ (recorded runs).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "app/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const zuvo::RecordResult<zuvo::Replay> decoded = zuvo::decodeReplay(bytes);
  if (!decoded.ok()) {
    if (decoded.error().empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const auto encoded = zuvo::encodeReplay(decoded.value());
  if (!encoded.ok() || !std::equal(encoded.value().begin(), encoded.value().end(), bytes.begin(), bytes.end())) {
    std::fprintf(stderr, "a decoded replay does not encode back to its bytes\n");
    std::abort();
  }
  return 0;
}
