// The shipped id table and its reader.
#include "platform/services/service_id_table.h"

#include <gtest/gtest.h>

#include "common/stage_catalogue.h"
#include "platform/io/files.h"

namespace zuvo::services {
namespace {

// Walks the compiled-in stage list against the shipped ids.json, so a stage whose leaderboard name
// has no entry in the file fails here under that stage's key.
TEST(ServiceIdTable, TheShippedTableNamesEveryStageBoardAndAchievement) {
  std::string error;
  const auto text = readFile(assetRoot() + "/services/ids.json");
  ASSERT_TRUE(text);
  const auto table = ServiceIdTable::parse(*text, error);
  ASSERT_TRUE(table) << error;
  for (const StageInfo& stage : stageList()) {
    SCOPED_TRACE(std::string(stage.key));
    const auto it = table->boards().find(stage.leaderboard);
    // Stops before the iterator is dereferenced, since reading through end() is undefined.
    ASSERT_NE(it, table->boards().end());
    EXPECT_TRUE(it->second.higherIsBetter) << "survival times are higher-is-better";
    EXPECT_EQ(it->second.format, ScoreFormat::Time);
  }
  // The totals here and below are exact: adding a board or an achievement to the shipped file
  // means changing them as well.
  EXPECT_EQ(table->boards().size(), 22u);
  EXPECT_FALSE(table->boards().at("leaderboard_fastest_lap").higherIsBetter);
  EXPECT_EQ(table->boards().at("leaderboard_most_laps").format, ScoreFormat::Integer);
  EXPECT_EQ(table->boardId("leaderboard_global"), "leaderboard_global");
  EXPECT_EQ(table->achievements().size(), 97u);
  EXPECT_EQ(table->achievementId("achievement_ice_cleaner"), "achievement_ice_cleaner");
  EXPECT_EQ(table->achievementId("achievement_car"), "") << "a name not in the table has the empty id";
  EXPECT_EQ(table->achievements().at("achievement_zombie_splasher_10_000").steps, 10'000);
  // An explicit "steps" of 0 is rejected by the parser, as the next test shows, so a 0 in a parsed
  // table means that the entry gave no step count.
  EXPECT_EQ(table->achievements().at("achievement_6__1").steps, 0);
  EXPECT_EQ(ServiceIdTable::loadShipped().achievements().size(), 97u);
}

TEST(ServiceIdTable, BadTablesAreRejectedWithAReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // The reason is matched as a part of the error text, so messages may be reworded as long as they
  // keep these fragments.
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {"{\"leaderboards\": 3}", "must be an object"},
      {"{\"leaderboards\": {\"b\": {}}}", "no \"id\""},
      {"{\"leaderboards\": {\"b\": \"\"}}", "non-empty"},
      {"{\"leaderboards\": {\"b\": {\"id\": \"x\", \"format\": \"mph\"}}}", "\"format\""},
      {"{\"leaderboards\": {\"b\": {\"id\": \"x\", \"higherIsBetter\": 1}}}", "higherIsBetter"},
      {"{\"achievements\": {\"a\": {\"id\": \"x\", \"steps\": 0}}}", "steps"},
      {"{\"achievements\": {\"a\": {\"id\": \"x\", \"steps\": 2.5}}}", "steps"},
      {"{\"achievements\": {\"a\": 7}}", "non-empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(ServiceIdTable::parse(c.json, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(ServiceIdTable, ScoresAreFormattedAsTheBoardShowsThem) {
  struct Case {
    int64_t score;
    ScoreFormat format;
    const char* text;
  };
  // Times are in milliseconds and are cut, not rounded, to hundredths: 83'456 is 1 min 23.456 s
  // and shows 23.45, and 59'999 stays below the full minute. Minutes may grow past two digits and
  // a negative time shows as zero, while integers keep their sign.
  const Case cases[] = {
      {0, ScoreFormat::Time, "00:00.00"},       {83'456, ScoreFormat::Time, "01:23.45"},
      {59'999, ScoreFormat::Time, "00:59.99"},  {6'000'000, ScoreFormat::Time, "100:00.00"},
      {-5, ScoreFormat::Time, "00:00.00"},      {1234, ScoreFormat::Integer, "1234"},
      {-7, ScoreFormat::Integer, "-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatScore(c.score, c.format), c.text) << c.score;
}

}  // namespace
}  // namespace zuvo::services
