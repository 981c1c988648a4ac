/*
 * Turns comma-separated text into rows that map a header key to cleaned text. Read loads a text
 * resource, passes it to Parse and logs the problems collected there; Parse splits the lines,
 * takes the keys from the first one, then splits and cleans the cells of the others. The damage
 * checks on rows run only when a problem list is given; without one, damaged rows are read as they
 * come. Lines and cells are views into the input, which must outlive them, while the finished rows
 * own their strings.
 */
#include "csv/csv_reader.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/io/text_resources.h"

namespace zuvo {

namespace {
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the pattern is not
  // replaced again. `from` must not be empty, as an empty pattern matches everywhere and the loop
  // would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}
}  // namespace

std::vector<TextRow> CSVReader::Read(std::string_view name) {
  const std::optional<std::string> text = loadTextResource(name);
  if (!text) return {};
  std::vector<std::string> problems;
  std::vector<TextRow> rows = Parse(*text, &problems);
  for (const std::string& p : problems) log::warn("localization", "text table \"" + std::string(name) + "\" " + p);
  return rows;
}

std::vector<TextRow> CSVReader::Parse(std::string_view text, std::vector<std::string>* problems) {
  const auto report = [problems](size_t line, const std::string& what) {
    if (problems) problems->push_back("line " + std::to_string(line) + ": " + what);
  };
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= 1) {
    report(1, "no rows under the header; no texts are translated");
    return {};
  }
  // Quotes are balanced line by line, so a quoted cell cannot span a line break; a break inside a
  // text is written as backslash-N.
  const auto unbalanced = [](std::string_view line) { return std::count(line.begin(), line.end(), TRIM_CHARS) % 2 != 0; };
  if (problems && unbalanced(lines[0])) report(1, "unbalanced double quotes in the header");
  std::vector<std::string> header;
  for (std::string_view cell : SplitCells(lines[0])) header.emplace_back(TrimQuotes(cell));
  if (problems && header.size() < 2) {
    report(1, "the header has a single column (not a comma-separated table?); no texts are translated");
    return {};
  }
  // The last line is cut short when the text does not end in a line break.
  const bool endsInBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');

  std::vector<TextRow> rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    // Blank lines and lines with an empty first cell add no row, so the rows after them move up
    // one index.
    if (cells.empty() || cells[0].empty()) continue;
    TextRow row;
    size_t n = std::min(header.size(), cells.size());
    if (problems) {
      if (unbalanced(lines[i])) {
        report(i + 1, "unbalanced double quotes; the row's texts are not used");
        rows.emplace_back();
        continue;
      }
      // With five header cells, a last line of three cells and no line break keeps two, since the
      // third may have stopped in the middle of its text.
      const bool cut = i + 1 == lines.size() && !endsInBreak && cells.size() < header.size();
      if (cut) {
        report(i + 1, std::to_string(cells.size()) + " of " + std::to_string(header.size()) +
                          " cells, cut short by the end of the file; its last cell and the missing ones are not used");
        n = cells.size() - 1;
      } else if (cells.size() != header.size()) {
        report(i + 1, std::to_string(cells.size()) + " cells where the header has " + std::to_string(header.size()));
      }
    }
    // Cells beyond the header have no key and are dropped. If a header key occurs twice, the later
    // cell wins.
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
    // Two different break characters in a row are one line end, two equal ones are two: CR LF
    // between a and b gives two lines, LF LF gives three with an empty one in the middle.
    const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  // The remainder is added even when empty, so there is always at least one line and Parse can
  // read lines[0]. Text ending in a break gives an empty last line, which Parse skips.
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
  // Starting from the full count and taking one off at each quote gives the number of quotes still
  // ahead without a rescan at each comma. In a,"b,c",d the first comma has 2 ahead and splits, the
  // second has 1 and does not, the third has 0 and splits, which makes three cells.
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
  // A cell made of nothing but quotes becomes empty; quotes inside a text are kept.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(TRIM_CHARS) - first + 1);
}

std::string CSVReader::Clean(std::string_view cell) {
  std::string text(TrimQuotes(cell));
  replaceAll(text, "\\N", "\n");
  text = std::string(TrimQuotes(text));
  // The two patterns are the UTF-8 bytes of the capitals, so the table has to be stored as UTF-8.
  // The small letters stay as they are.
  replaceAll(text, "\xC3\x84", "A");  // Ä
  text = std::string(TrimQuotes(text));
  replaceAll(text, "\xC3\x96", "O");  // Ö
  return text;
}

}  // namespace zuvo
