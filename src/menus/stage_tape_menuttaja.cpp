/*
 * Keeps one index, `i`, in step with the tape's look, the round manager and the settings. Start(),
 * Forward() and Backward() settle the index, then UpdateVHS() passes it on and redraws.
 * UpdateVHS() also derives `levelcode`, the settings key of the stage's best time, which
 * FormatTime() and the end of Start() rely on.
 */
#include "menus/stage_tape_menuttaja.h"

#include <cctype>

#include "common/localized_text.h"
#include "common/setting_keys.h"
#include "menus/menu_anim.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"
#include "progress/my_utils.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
// Names of this length or more get size 0.4, so "MALL" with 4 characters keeps 0.5.
constexpr size_t kLongStageName = 9;

std::string tapeUpper(const std::string& s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

float tapeNameSize(const std::string& upperName) { return upperName.size() < kLongStageName ? 0.5f : 0.4f; }

void Menuttaja::describe(TypeBuilder<Menuttaja>& b) {
  b.name("Menuttaja")
      .field("menuAnim", &Menuttaja::menuAnim)
      .field("rendi", &Menuttaja::rendi)
      .field("lbRendi", &Menuttaja::lbRendi)
      .field("vhsColors", &Menuttaja::vhsColors)
      .field("lbIcons", &Menuttaja::lbIcons)
      .field("levelname", &Menuttaja::levelname)
      .field("highscore", &Menuttaja::highscore)
      .message("Forward", &Menuttaja::Forward)
      .message("Backward", &Menuttaja::Backward)
      .validate([](const Menuttaja& m, std::vector<std::string>& errors) {
        if (m.vhsColors.empty()) errors.push_back("vhsColors needs one cover per stage");
      });
}

void Menuttaja::Start() {
  i = Engine::current().settings().getInt(keys::kLastPlayedStage, 0);
  // A stored index outside the list (an old or edited file) opens the first stage.
  if (i < 0 || i >= stageCount()) {
    // A stored 0 is out of range only when there are no covers, which is not worth a warning.
    if (i != 0) log::warn("menus", "stored lastPlayedStage " + std::to_string(i) + " is no stage; showing the first");
    i = 0;
  }
  // Must come before the key check below, since it sets `levelcode`.
  UpdateVHS();
  SettingsStore& s = Engine::current().settings();
  if (!s.hasKey(levelcode)) s.setFloat(levelcode, 0);
}

void Menuttaja::Forward() {
  if (stageCount() == 0) return;
  // Wraps at the end: with 3 covers, index 2 goes to 0.
  i = i + 1 >= stageCount() ? 0 : i + 1;
  if (MenuAnim* anim = menuAnim.get()) anim->Forward();
  UpdateVHS();
}

void Menuttaja::Backward() {
  if (stageCount() == 0) return;
  // Wraps at the start: with 3 covers, index 0 goes to 2.
  i = i - 1 < 0 ? stageCount() - 1 : i - 1;
  if (MenuAnim* anim = menuAnim.get()) anim->Backward();
  UpdateVHS();
}

void Menuttaja::UpdateVHS() {
  SettingsStore& s = Engine::current().settings();
  GeneralManager* gm = GeneralManager::Instance.get();
  std::string stage = "mall";
  if (gm) {
    gm->lastSelectedStage = i;
    // The price and stage name below are read from the manager only after this call has moved it
    // to stage `i`.
    gm->UpdateCurrentStage(i);
    s.setInt("CurrentPrice", gm->currentPrice);
    stage = gm->currentStage;
  }
  levelcode = keys::bestTime(stage);
  if (MeshRenderer* r = rendi.get(); r && i < stageCount()) r->material().color = vhsColors[static_cast<size_t>(i)];
  // Checked against its own size, because the validation covers only `vhsColors` and this list may
  // be shorter.
  if (MeshRenderer* r = lbRendi.get(); r && i < static_cast<int>(lbIcons.size()))
    r->material().color = lbIcons[static_cast<size_t>(i)];
  if (TextMesh* t = levelname.get()) {
    t->text = tapeUpper(stage);
    t->characterSize = tapeNameSize(t->text);
  }
  if (s.hasKey(keys::kRecordName)) {
    gameObject().sendMessage("Tsekkaa", levelcode);
    FormatTime();
    if (TextMesh* t = highscore.get()) t->text = localizedText("HIGHSCORE") + ": " + niceTime;
  }
}

void Menuttaja::FormatTime() {
  SettingsStore& s = Engine::current().settings();
  niceTime = MyUtils::formattedTime(s.getFloat(levelcode));
  // Cuts the last 5 characters, so "mall_time" gives "mall"; `levelcode` must already be set.
  const std::string stage = levelcode.substr(0, levelcode.size() - 5);  // without "_time"
  s.setString(keys::niceTime(stage), niceTime);
}

}  // namespace zuvo
