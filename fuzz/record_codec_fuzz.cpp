// The saved-record decoder behind "MySaves" and the cloud save: any bytes
// decode to a value or an error, and a decoded value encodes and decodes
// back to the same bytes.
#include "fuzz_support.h"
#include "progress/product_dictionary_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  using Codec = SaveCodec<ProductDictionary>;
  const RecordResult<ProductDictionary> decoded = Codec::decode({data, size});
  if (!decoded) return 0;
  const RecordResult<std::vector<uint8_t>> bytes = Codec::encode(decoded.value());
  fuzz::require(bool(bytes), "a decoded dictionary encodes");
  const RecordResult<ProductDictionary> again = Codec::decode(bytes.value());
  fuzz::require(bool(again), "an encoded dictionary decodes");
  const RecordResult<std::vector<uint8_t>> bytesAgain = Codec::encode(again.value());
  fuzz::require(bytesAgain && bytesAgain.value() == bytes.value(), "encoding is stable across a round trip");
  return 0;
}
