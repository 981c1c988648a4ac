/*
 * Runs a start button whose label and press both follow from stageState(). Update turns the state
 * into a label, Click refuses a stage that is coming soon and otherwise starts the press
 * animation, and Completion asks for the state again before it opens the screen for a locked stage
 * or commits the new game and loads. `clicked` is held from the press through Completion, so
 * meanwhile Update leaves the label alone and a second press does nothing.
 */
#include "menus/selection_start_new.h"

#include "common/localized_text.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"
#include "menus/menu_press_animation.h"
#include "menus/selection_stage_scene.h"
#include "menus/selection_tags.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"
#include "progress/my_utils.h"
#include "progress/purchase_manager.h"
#include "round/general_manager.h"
#include "round/title_start_button.h"

namespace zuvo {

namespace {
constexpr Color kStartNewPressed{0.7f, 0.7f, 0.7f, 0.5f};
const std::string kComingSoonKey = "COMING SOON";
const std::string kLockedKey = "LOCKED";
}  // namespace

void ButtonStartNew::describe(TypeBuilder<ButtonStartNew>& b) {
  b.name("ButtonStartNew")
      .field("enemySpeed", &ButtonStartNew::enemySpeed)
      .field("teksti", &ButtonStartNew::teksti)
      .field("whereTo", &ButtonStartNew::whereTo)
      .field("initText", &ButtonStartNew::initText)
      .field("stageKey", &ButtonStartNew::stageKey)
      .field("lockedWhereTo", &ButtonStartNew::lockedWhereTo)
      .message("Click", &ButtonStartNew::Click);
}

void ButtonStartNew::Start() {
  // PriceTag, PriceTag2 and HideSpecial read this value, and 0 gives their ordinary look.
  Engine::current().settings().setInt("CurrentSpecial", 0);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->lukko = false;
  if (!teksti) teksti = getComponent<TextMesh>();
  colors = {kStartNewPressed, teksti ? teksti->color : Color::white()};
  // Together with the cleared key this makes the next Update write the label.
  purchased = false;
  shownKey_.clear();
}

// `level` is only the fallback for a missing round manager. The result refers to a stored string,
// so it changes along with that string.
const std::string& ButtonStartNew::stage() const {
  if (!stageKey.empty()) return stageKey;
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm ? gm->currentStage : level;
}

// Asked every frame: the scene file is looked for only when the stage changes.
ButtonStartNew::StageState ButtonStartNew::stageState() {
  const std::string& key = stage();
  // Only a button with its own `stageKey` can be locked. Ownership is tested before the scene, so
  // a stage that is neither owned nor built reads "LOCKED".
  if (!stageKey.empty() && !productOwned(key)) return StageState::Locked;
  // The answer is kept until the key changes, so a scene file added while the same stage is shown
  // goes unnoticed. An empty key matches the initial `builtFor_` and gives ComingSoon without a
  // lookup.
  if (key != builtFor_) {
    builtFor_ = key;
    built_ = stageSceneBuilt(key);
  }
  return built_ ? StageState::Playable : StageState::ComingSoon;
}

void ButtonStartNew::setLabel(const std::string& text, Color color) {
  if (TextMesh* t = teksti.get()) {
    t->text = text;
    t->color = color;
  }
}

// The label follows the shown stage: the tape can change it under the button.
void ButtonStartNew::Update() {
  if (clicked) return;
  const StageState state = stageState();
  const std::string& key = state == StageState::ComingSoon ? kComingSoonKey
                           : state == StageState::Locked   ? kLockedKey
                                                           : initText;
  // `purchased` says here that a label has been written since Start; it does not say that the
  // stage is owned.
  if (purchased && key == shownKey_) return;
  purchased = true;
  shownKey_ = key;
  setLabel(localizedText(key), colors[1]);
}

void ButtonStartNew::Click() {
  if (clicked) return;
  if (stageState() == StageState::ComingSoon) {
    // `clicked` is still false at this point, so the button keeps answering presses and following
    // the stage.
    roundSounds().MenuClick(false);
    return;
  }
  clicked = true;
  roundSounds().MenuClick(true);
  if (TextMesh* t = teksti.get()) t->color = colors[0];
  myTween = playPressAnimation(transform(), MyUtils::buttonScaling, myTween, [self = Ref<ButtonStartNew>(this)] {
    if (ButtonStartNew* b = self.get()) b->Completion();
  });
}

void ButtonStartNew::Completion() {
  if (stageState() == StageState::Locked) {
    clicked = false;
    MySceneLoader::LoadLevel(lockedWhereTo);
    return;
  }
  level = stage();
  setLabel(localizedText("LOADING"), colors[1]);
  // Time scale, "LevelNameCache", the defaults, "ESpeed", "Levelname", the
  // names, the selection, the save and the menu lock, as every new game.
  commitNewGame(level, enemySpeed);
  MySceneLoader::LoadLevel(level == "moon" ? std::string("loading") : whereTo);
  clicked = false;
}

}  // namespace zuvo
