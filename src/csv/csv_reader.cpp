/*
 * Turns the text table into one key-to-text map per row. Read loads the resource and hands it to
 * Parse, which cuts the text into lines and the lines into cells, then pairs each cell with the
 * header cell of its column. The splitters return views into the caller's text, which must outlive
 * them; the rows themselves own their strings.
 */
#include "csv/csv_reader.h"

#include <algorithm>
#include <optional>

#include "platform/io/text_resources.h"

namespace zuvo {

namespace {
// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty: it would match at every position and the loop would not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}
}  // namespace

std::vector<TextRow> CSVReader::Read(std::string_view name) {
  const std::optional<std::string> text = loadTextResource(name);
  if (!text) return {};
  return Parse(*text);
}

std::vector<TextRow> CSVReader::Parse(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= 1) return {};
  std::vector<std::string> header;
  for (std::string_view cell : SplitCells(lines[0])) header.emplace_back(TrimQuotes(cell));

  std::vector<TextRow> rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    // Drops blank lines, such as the one after a final line break. The test sees the raw cell, so
    // a quoted empty cell still counts as filled. Rows are later picked by index, so a language
    // row dropped here would shift the ones after it.
    if (cells.empty() || cells[0].empty()) continue;
    TextRow row;
    // With three header cells and two cells in the line, the row gets two keys and the third is
    // absent; cells beyond the header are ignored.
    const size_t n = std::min(header.size(), cells.size());
    for (size_t j = 0; j < n; ++j) row[header[j]] = Clean(cells[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // Two different break characters count as one break, two equal ones as two: "a\r\nb" gives "a"
    // and "b", while "a\n\nb" has an empty line between them.
    const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
  // Counting down the quotes still ahead avoids a rescan at each comma. In a,"b,c",d the count is
  // 2 at the first comma (cut), 1 at the second (kept) and 0 at the third (cut), which gives a,
  // "b,c" and d.
  size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), TRIM_CHARS));
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string_view CSVReader::TrimQuotes(std::string_view text) {
  const size_t first = text.find_first_not_of(TRIM_CHARS);
  // A text that is empty or made only of quotes ends here, so the length below is computed only
  // when both ends exist.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(TRIM_CHARS) - first + 1);
}

std::string CSVReader::Clean(std::string_view cell) {
  std::string text(TrimQuotes(cell));
  replaceAll(text, "\\N", "\n");
  text = std::string(TrimQuotes(text));
  replaceAll(text, "\xC3\x84", "A");  // Ä
  text = std::string(TrimQuotes(text));
  replaceAll(text, "\xC3\x96", "O");  // Ö
  return text;
}

}  // namespace zuvo
