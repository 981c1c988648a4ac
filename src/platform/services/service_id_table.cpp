/*
 * Turns the JSON id table into two maps, boards and achievements, keyed by constant name, and
 * turns scores into display text. Loading runs from the shipped file through the parser, which
 * hands each entry to a reader for its section; both readers take the id through one shared
 * helper. The first bad entry rejects the whole table, and its error text travels back up to the
 * log line. Lookups then only search the finished maps.
 */
#include "platform/services/service_id_table.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json_text.h"

namespace zuvo::services {

// Integer scores keep their sign. Times are cut, not rounded, so 59 999 ms gives "00:59.99" and
// never shows a minute that was not reached. Minutes have no upper limit: 6 000 000 ms gives
// "100:00.00".
std::string formatScore(int64_t score, ScoreFormat format) {
  if (format == ScoreFormat::Integer) return std::to_string(score);
  const int64_t ms = score < 0 ? 0 : score;
  const int64_t minutes = ms / 60'000;
  const int seconds = static_cast<int>(ms / 1000 % 60);
  const int hundredths = static_cast<int>(ms % 1000 / 10);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02d.%02d", static_cast<long long>(minutes), seconds, hundredths);
  return text;
}

namespace {

// The id of an entry that is the id text alone or an object with "id".
bool readEntryId(const nlohmann::json& entry, const std::string& name, std::string& id, std::string& error) {
  const nlohmann::json* value = &entry;
  if (entry.is_object()) {
    const auto it = entry.find("id");
    if (it == entry.end()) {
      error = name + " has no \"id\"";
      return false;
    }
    value = &*it;
  }
  // The type check must come first, since get_ref throws on a value that is not a string.
  if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
    error = name + ": the id must be a non-empty text";
    return false;
  }
  id = value->get<std::string>();
  return true;
}

// Optional fields that are absent leave the defaults already in `out`, so an entry that is the id
// text alone is complete after the first step.
bool readBoard(const nlohmann::json& entry, const std::string& name, BoardSettings& out, std::string& error) {
  if (!readEntryId(entry, name, out.id, error)) return false;
  if (!entry.is_object()) return true;
  if (const auto it = entry.find("higherIsBetter"); it != entry.end()) {
    if (!it->is_boolean()) return error = name + ": \"higherIsBetter\" must be true or false", false;
    out.higherIsBetter = it->get<bool>();
  }
  if (const auto it = entry.find("format"); it != entry.end()) {
    // A value that is not text becomes the empty string, which matches neither name and so ends in
    // the same error as an unknown format.
    const std::string format = it->is_string() ? it->get<std::string>() : std::string();
    if (format == "time") out.format = ScoreFormat::Time;
    else if (format == "integer") out.format = ScoreFormat::Integer;
    else return error = name + ": \"format\" must be \"time\" or \"integer\"", false;
  }
  return true;
}

bool readAchievement(const nlohmann::json& entry, const std::string& name, AchievementSettings& out,
                     std::string& error) {
  if (!readEntryId(entry, name, out.id, error)) return false;
  if (!entry.is_object()) return true;
  if (const auto it = entry.find("steps"); it != entry.end()) {
    // The range is checked at 64 bits before the value is narrowed to int. An explicit 0 is
    // refused; an unlock-only achievement leaves "steps" out.
    if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > std::numeric_limits<int>::max())
      return error = name + ": \"steps\" must be a positive whole number", false;
    out.steps = it->get<int>();
  }
  return true;
}

}  // namespace

std::optional<ServiceIdTable> ServiceIdTable::parse(std::string_view json, std::string& error) {
  std::string parseError;
  const std::optional<nlohmann::json> parsed = parseJsonText(json, parseError);
  if (!parsed || !parsed->is_object()) {
    error = parsed ? "not a JSON object" : parseError;
    return std::nullopt;
  }
  const nlohmann::json& root = *parsed;
  ServiceIdTable table;
  for (const char* section : {"leaderboards", "achievements"}) {
    const auto it = root.find(section);
    // A section may be absent; its map then stays empty.
    if (it == root.end()) continue;
    if (!it->is_object()) {
      error = std::string("\"") + section + "\" must be an object";
      return std::nullopt;
    }
    const bool boards = std::string_view(section) == "leaderboards";
    for (const auto& [name, entry] : it->items()) {
      // operator[] creates the entry before it is read, so a failed read leaves a half-filled one;
      // it is dropped with the local table.
      const bool ok = boards ? readBoard(entry, name, table.boards_[name], error)
                             : readAchievement(entry, name, table.achievements_[name], error);
      if (!ok) return std::nullopt;
    }
  }
  return table;
}

ServiceIdTable ServiceIdTable::loadShipped() {
  const std::string path = assetRoot() + "/services/ids.json";
  const auto text = readFile(path);
  // Stays as the reason when the file cannot be read; a failed parse replaces it.
  std::string error = "missing";
  if (text) {
    if (auto table = parse(*text, error)) return std::move(*table);
  }
  log::error("services", path + " not loaded (" + error + "); no board or achievement ids are known");
  return {};
}

// An empty result can only mean an unknown name, as the parser refuses empty ids.
std::string ServiceIdTable::boardId(std::string_view name) const {
  const auto it = boards_.find(name);
  return it == boards_.end() ? std::string() : it->second.id;
}

std::string ServiceIdTable::achievementId(std::string_view name) const {
  const auto it = achievements_.find(name);
  return it == achievements_.end() ? std::string() : it->second.id;
}

}  // namespace zuvo::services
