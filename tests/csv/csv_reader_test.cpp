// The text table's reading rules, one case per rule: what a key reads as in
// the first language row, or how many rows a text gives.
#include <gtest/gtest.h>

#include <string>

#include "csv/csv_reader.h"

namespace zuvo {
namespace {

struct CellCase {
  // Also becomes the last part of the test's name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  std::string text;
  std::string key;
  std::string expected;  // row 0's value for `key`
};

class CellReading : public testing::TestWithParam<CellCase> {};

TEST_P(CellReading, FirstRowHoldsTheCleanedText) {
  const CellCase& c = GetParam();
  const std::vector<TextRow> rows = CSVReader::Parse(c.text);
  // Fatal, because rows[0] is read next.
  ASSERT_FALSE(rows.empty());
  const auto found = rows[0].find(c.key);
  ASSERT_NE(found, rows[0].end()) << "no key " << c.key;
  EXPECT_EQ(found->second, c.expected);
}

// In the umlaut case \xC3\x84 and \xC3\x96 are the UTF-8 bytes of the capitals, which turn into
// plain A and O, while the small letters pass through unchanged. In the line break case the text
// holds a backslash followed by N, not a real newline.
INSTANTIATE_TEST_SUITE_P(
    CSVReader, CellReading,
    testing::Values(
        CellCase{"QuotedCellKeepsItsComma", "KEY,START NEW GAME\nEN,\"START, NEW GAME\"", "START NEW GAME",
                 "START, NEW GAME"},
        CellCase{"BackslashNBreaksTheLine", "KEY,TWO\nEN,LINE ONE\\NLINE TWO", "TWO", "LINE ONE\nLINE TWO"},
        CellCase{"CapitalUmlautsLoseTheirDots", "KEY,U\nEN,\xC3\x84\xC3\xA4 \xC3\x96\xC3\xB6", "U",
                 "A\xC3\xA4 O\xC3\xB6"},
        CellCase{"NumbersStayAsWritten", "KEY,N,Z,D\nEN,12,007,1.50", "N", "12"},
        CellCase{"LeadingZerosKept", "KEY,N,Z,D\nEN,12,007,1.50", "Z", "007"},
        CellCase{"DecimalDigitsKept", "KEY,N,Z,D\nEN,12,007,1.50", "D", "1.50"},
        CellCase{"CrLfEndsALine", "KEY,A\r\nEN,X\r\nFR,Y", "A", "X"},
        CellCase{"LfCrEndsALine", "KEY,A\n\rEN,X\n\rFR,Y", "A", "X"},
        CellCase{"CrEndsALine", "KEY,A\rEN,X", "A", "X"},
        CellCase{"LineWithEmptyFirstCellIsSkipped", "KEY,A\n,SKIPPED\nEN,X", "A", "X"},
        CellCase{"QuotedHeaderCellIsAKey", "KEY,\"HELLO, WORLD\"\nEN,HI", "HELLO, WORLD", "HI"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// The header gives no row, and a line with an empty first cell is dropped. In the last case the
// header is followed by EN, FR and DE, each after a different line ending, which makes 3.
TEST(CSVReader, RowsFollowTheLinesThatHaveAFirstCell) {
  struct Case {
    std::string text;
    size_t rows;
  } cases[] = {
      {"", 0},                       // no line
      {"KEY,A", 0},                  // a header alone
      {"KEY,A\nEN,X\n", 1},          // the empty last line is skipped
      {"KEY,A\r\n\r\nEN,X\nFR,Y", 2},  // so is an empty line between
      {"KEY,A\n\nEN,X\n\rFR,Y\rDE,Z", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(CSVReader::Parse(c.text).size(), c.rows) << c.text;
}

TEST(CSVReader, ARowShorterThanTheHeaderHasOnlyItsOwnCells) {
  const std::vector<TextRow> rows = CSVReader::Parse("KEY,A,B,C\nEN,X\nFR,1,2,3,4");
  ASSERT_EQ(rows.size(), 2u);
  // The EN line fills KEY and A only. B is absent, not empty, so a lookup can tell a missing text
  // from a blank one.
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[0].count("B"), 0u);
  EXPECT_EQ(rows[1].size(), 4u);  // a fifth cell has no key
  EXPECT_EQ(rows[1].at("C"), "3");
}

// A row with unbalanced quotes stays in the result as an empty map. Rows are found by position, so
// removing it would shift the languages after it. In a row cut short by the end of the file the
// last cell may be incomplete and is dropped: "FR,P,Qu" keeps KEY and A but not "Qu".
TEST(CSVReader, DamageIsReportedWithItsLineAndDamagedTextsAreLeftOut) {
  struct Case {
    const char* name;
    std::string text;
    const char* problem;
    std::vector<TextRow> rows;
  };
  const Case cases[] = {
      {"cut inside a cell", "KEY,A,B,C\nEN,X,Y,Z\nFR,P,Qu", "line 3: 3 of 4 cells, cut short by the end of the file",
       {{{"KEY", "EN"}, {"A", "X"}, {"B", "Y"}, {"C", "Z"}}, {{"KEY", "FR"}, {"A", "P"}}}},
      {"header alone", "KEY,A,B", "line 1: no rows under the header", {}},
      {"one column", "KEY;A;B\nEN;X;Y\n", "line 1: the header has a single column", {}},
      {"unbalanced quotes", "KEY,A,B\nEN,\"X,Y\nFR,P,Q\n", "line 2: unbalanced double quotes; the row's texts are not used",
       {{}, {{"KEY", "FR"}, {"A", "P"}, {"B", "Q"}}}},
      {"cut inside quotes", "KEY,A,B\nEN,X,Y\nFR,\"P, p", "line 3: unbalanced double quotes",
       {{{"KEY", "EN"}, {"A", "X"}, {"B", "Y"}}, {}}},
      {"a cell too many", "KEY,A\nEN,X,Y\n", "line 2: 3 cells where the header has 2", {{{"KEY", "EN"}, {"A", "X"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    EXPECT_EQ(CSVReader::Parse(c.text, &problems), c.rows);
    // One fault must give one report, and the check is fatal because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 tests for a prefix, so a report may say more after the expected words.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
  }
  std::vector<std::string> problems;
  // A line break at the very end is normal and must not count as a cut or empty row.
  CSVReader::Parse("KEY,A\r\nEN,X\r\nFR,Y\r\n", &problems);
  EXPECT_TRUE(problems.empty()) << "a sound table has nothing to report";
}

TEST(CSVReader, CommaSplitsOnlyOutsideQuotedStretches) {
  using Cells = std::vector<std::string_view>;
  // A comma splits when an even number of quotes follows it. The first comma has two after it and
  // the last has none, but the one between b and c has one, so it stays in the cell. The cells
  // keep their quotes here; Parse removes them later.
  EXPECT_EQ(CSVReader::SplitCells("a,\"b,c\",d"), (Cells{"a", "\"b,c\"", "d"}));
  EXPECT_EQ(CSVReader::SplitCells("\"x\"\"y,z\",w"), (Cells{"\"x\"\"y,z\"", "w"}));
  // Empty cells are kept, so two commas give three cells and later columns stay under their own
  // header.
  EXPECT_EQ(CSVReader::SplitCells(",,"), (Cells{"", "", ""}));
  // An unbalanced quote: every comma before it is followed by an odd count.
  EXPECT_EQ(CSVReader::SplitCells("a,b\"c,d"), (Cells{"a,b\"c", "d"}));
}

}  // namespace
}  // namespace zuvo
