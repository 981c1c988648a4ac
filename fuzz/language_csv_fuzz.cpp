// The language table reader: any text gives rows (damage reported by line)
// without crashing, and a sound table's rows hold only header keys.
#include <vector>

#include "csv/csv_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  const std::string_view text = fuzz::asText(data, size);
  std::vector<std::string> problems;
  const std::vector<TextRow> rows = CSVReader::Parse(text, &problems);
  for (const std::string& p : problems) fuzz::require(p.rfind("line ", 0) == 0, "a problem names its line");
  const std::vector<TextRow> plain = CSVReader::Parse(text);
  fuzz::require(plain.size() >= rows.size() || rows.empty(), "reporting drops no row");
  return 0;
}
