#pragma once
// The comma-separated text table: line 0 holds the keys, every further line
// one row of texts under those keys. Lines end in CR LF, LF CR, LF or CR;
// commas inside a double-quoted stretch do not separate cells.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

// One row of the table: key (header cell) -> cleaned cell text.
using TextRow = std::map<std::string, std::string, std::less<>>;

class CSVReader {
 public:
  // The separators, written as the patterns they are equivalent to; the
  // splitting itself is done by hand below.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr char TRIM_CHARS = '"';

  // The rows of the text resource `name`; empty when it is missing or has
  // fewer than two lines. Damage is logged with its line (see Parse).
  static std::vector<TextRow> Read(std::string_view name);
  // With `problems`, damage is described there, one "line N: ..." entry each,
  // and damaged parts are left out so that scene texts stay in their place:
  // a header of one column gives no rows (not a comma-separated table); a
  // row with unbalanced double quotes stays as an empty row (its cells
  // cannot be told apart; the languages after it keep their rows); a row cut
  // short by the end of the file loses its last, cut cell. Rows with fewer or
  // more cells than the header are reported and read as far as they go.
  static std::vector<TextRow> Parse(std::string_view text, std::vector<std::string>* problems = nullptr);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  // Splits at every comma followed by an even number of double quotes up to
  // the end of the line.
  static std::vector<std::string_view> SplitCells(std::string_view line);
  // A cell's text: end quotes off, backslash-N to a line break, the capitals
  // "Ä" and "Ö" to "A" and "O" (end quotes trimmed again between the steps).
  static std::string Clean(std::string_view cell);
  static std::string_view TrimQuotes(std::string_view text);
};

}  // namespace zuvo
