/*
 * Picks a headline for the loaded stage and writes it into a text mesh. Start does all the work in
 * one pass: it finds the text, takes either the stored name or the first line from newsHeadlines,
 * sets the stage flags, and lets the Zuvocalypse line overwrite the result last.
 */
#include "menus/news_text.h"

#include <array>
#include <utility>

#include "common/my_scene_loader.h"
#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
constexpr std::string_view kRaceOn = "THE RACE IS ON!";

// Stages whose list is one headline four times.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kSingleHeadlines{{
    {"mall", "THE CHASE IS ON AT NEARBY MALL!"},
    {"suburbia", "THE CHASE IS ON AT SUBURBAN NEIGHBORHOODS!"},
    {"cemetery", "CHAOS AT THE GRAVEYARD! DEAD ARE ALIVE!"},
    {"highway", "HIGHWAY PANIC!"},
    {"square", "UNIDENTIFIED DRIVER FACES OFF TANKS AT THE SQUARE!"},
    {"oldtown", "CHASE IN OLD TOWN, STAYING INDOORS RECOMMENDED!"},
    {"desert", "UNIDENTIFIED DRIVER INTERRUPTS DESERT RALLY!"},
    {"arena", "ROAD WARRIOR TRIES TO SURVIVE ARENA!"},
    {"airport", "UNAUTHORIZED DRIVER SPOTTED AT THE AIRPORT"},
    {"beach", "HAVOC AT THE BEACH BOULEVARD!"},
    {"hockey", "UNAUTHORIZED PERSON BREAKS INTO HOCKEY RINK!"},
    {"finland", "POLIISI AJAA TAKAA HOLTITONTA KAAHAILIJAA!"},
    {"trailerpark", "HAVOC AT TRAILER PARK!"},
    {"launchsite", "INTRUDER SPOTTED AT SHUTTLE LAUNCH STATION!"},
}};
}  // namespace

// The match is exact and case-sensitive. Each path returns at least three lines, which lets Start
// read the first one without a size check.
std::vector<std::string> newsHeadlines(std::string_view stage) {
  if (stage == "moon") return {"WE ARE ON THE MOON", "THIS IS NOT A HOAX", "ASTRONAUT IS BEING HUNTED BY UFOS"};
  if (stage == "rallycross") return {std::string(kRaceOn), std::string(kRaceOn), std::string(kRaceOn)};
  if (stage == "lakeside")
    return {"FUGITIVE SPOTTED TAKING PART IN A ROAD RACE", std::string(kRaceOn), std::string(kRaceOn)};
  if (stage == "forest")
    return {"ILLEGAL RACING COMPETITION IN THE WOODS EXPOSED", std::string(kRaceOn), std::string(kRaceOn)};
  // Row 0 is the fallback for an unlisted key, so "mall" has to stay first in the table.
  std::string_view line = kSingleHeadlines[0].second;
  for (const auto& [key, headline] : kSingleHeadlines)
    if (key == stage) line = headline;
  return std::vector<std::string>(4, std::string(line));
}

void NewsText::describe(TypeBuilder<NewsText>& b) {
  b.name("NewsText").field("usePlayerName", &NewsText::usePlayerName).field("teksti", &NewsText::teksti);
}

void NewsText::Start() {
  if (!teksti) teksti = getComponent<TextMesh>();
  TextMesh* t = teksti.get();
  // Without a text mesh nothing else is set: news stays empty and the stage flags stay false.
  if (!t) return;
  SettingsStore& s = Engine::current().settings();
  namecache = s.getString(keys::kRecordName);
  const std::string stage = MySceneLoader::loadedLevelName();
  // With usePlayerName the line names the mall whatever the stage is, and news is left empty.
  if (usePlayerName) {
    t->text = namecache + " CAUSES HAVOC AT NEARBY MALL!";
  } else {
    news = newsHeadlines(stage);
    linenumber = 0;
    t->text = news[0];
  }
  isAirport = stage == "airport";
  isDesert = stage == "desert";
  isFinland = stage == "finland";
  isMoon = stage == "moon";
  // Runs after the branches above so that it replaces either kind of headline. With the setting at
  // 1 on "desert", isDesert is still true but the text is the doomsday line. The component is then
  // removed, as it has nothing left to do.
  if (s.getInt(keys::kZuvocalypse) > 0) {
    t->text = "THE END IS NIGH!";
    Engine::current().destroy(this);
  }
}

}  // namespace zuvo
